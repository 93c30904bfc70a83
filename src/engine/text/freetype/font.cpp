/*
 * Opens each font file twice, as a FreeType face for outlines and as a HarfBuzz font for shaping
 * and measuring. FontAt does so on the first request and keeps the result; if opening throws, the
 * slot stays empty and the next request tries again.
 */
#include "engine/text/freetype/font.hpp"

#include <array>
#include <optional>

#include "engine/base/app_state.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml.hpp"

namespace kalvora::Fonts {
namespace {

constexpr std::array<FontFile, kFontCount> kFontFiles{{
    {"Fonts/Comfortaa-Bold.ttf", 1, 0.014f},
    {"Fonts/Loma-Bold.otf", 1.1f, 0},
    {"Fonts/DroidSansFallbackFull.ttf", 1, 0.014f},
}};

struct OpenFonts {
  OpenFonts() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw std::bad_alloc();
    library.reset(opened);
  }

  Handle<FT_LibraryRec_, FT_Done_FreeType> library;  // First, so that it outlives the faces.
  std::array<std::optional<Font>, kFontCount> fonts;
};

}  // namespace

Font::Font(FT_Library library, const FontFile& file) : extraWeightEms_(file.extraWeightEms) {
  const auto path = Resources::Locate(file.resource);
  FT_Face face = nullptr;
  if (!path || FT_New_Face(library, path->c_str(), 0, &face) != 0) {
    throw ResourceError(std::string(file.resource) + ": the font is missing or damaged");
  }
  face_.reset(face);
  // HarfBuzz and unscaled FreeType both count in font units. With 1000 units to an em, a scale of
  // 1.1 gives 0.0011.
  emsPerUnit_ = file.scale / face->units_per_EM;

  // These handles drop only their own references; the HarfBuzz font keeps its face, and the face
  // its blob.
  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path->c_str()));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  shaper_.reset(hb_font_create(tables.get()));
}

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper(), character, &glyph);
}

const Font& FontAt(int index) {
  std::optional<Font>& font = AppState<OpenFonts>().fonts[index];
  if (!font) font.emplace(Library(), kFontFiles[index]);
  return *font;
}

FT_Library Library() { return AppState<OpenFonts>().library.get(); }

}  // namespace kalvora::Fonts
