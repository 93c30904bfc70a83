// One font file, opened for both HarfBuzz and FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <string_view>

namespace kalvora::Fonts {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

// Owns a handle of one of the C libraries.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// The two numbers make the fonts look like one.
struct FontFile {
  std::string_view resource;
  float scale;
  float extraWeightEms;  // Added to both sides of every stroke.
};

class Font {
 public:
  Font(FT_Library library, const FontFile& file);

  bool Has(char32_t character) const;
  float emsPerUnit() const { return emsPerUnit_; }
  float extraWeightEms() const { return extraWeightEms_; }

  hb_font_t* shaper() const { return shaper_.get(); }
  FT_Face face() const { return face_.get(); }

 private:
  Handle<hb_font_t, hb_font_destroy> shaper_;
  Handle<FT_FaceRec, FT_Done_Face> face_;
  float emsPerUnit_ = 0;
  float extraWeightEms_;
};

// The fonts are numbered in the order in which they are tried. Each is opened on first use.
constexpr int kMainFont = 0;
constexpr int kFontCount = 3;
const Font& FontAt(int index);

FT_Library Library();

}  // namespace kalvora::Fonts
