/*
 * Splits a text into clusters with HarfBuzz and finds its word breaks with libunibreak. Shape
 * walks the text once: a visible character starts a run of one font, which AddRun shapes and cuts
 * into clusters, while any other character becomes a cluster without glyphs. Character indices
 * refer to the whole text throughout, so clusters and word breaks can be matched.
 */
#include <linebreak.h>

#include <algorithm>
#include <string>

#include "engine/base/utf8.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/freetype/font.hpp"
#include "engine/text/markup.hpp"

namespace kalvora::Fonts {
namespace {

// A hostile text can pile any number of marks on one letter.
constexpr std::size_t kMaxGlyphsInCluster = 6;

// OpenType fonts keep glyph 0 for characters they do not have.
constexpr hb_codepoint_t kMissingGlyph = 0;

// Ligatures would draw two letters as one, and each must have a quad of its own.
constexpr hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

bool IsMark(char32_t character) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
         HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

int FontFor(char32_t character) {
  // No font has the replacement mark, and it is not worth opening them all to learn that.
  if (character == Utf8::kReplacementMark) return kMainFont;
  // Stops at the first match, so the later fonts are not opened until a character needs them.
  for (int font = 0; font < kFontCount; ++font) {
    if (FontAt(font).Has(character)) return font;
  }
  return kMainFont;
}

// Characters of one font. Marks stay with their letter.
struct Run {
  std::size_t begin;
  std::size_t end;
  int font;
};

Run RunAt(std::u32string_view text, std::size_t begin) {
  Run run{begin, begin + 1, FontFor(text[begin])};
  // Marks are not looked up, so one that the letter's font lacks shows as missing rather than
  // splitting the run.
  for (; run.end < text.size() && IsVisible(text[run.end]); ++run.end) {
    if (!IsMark(text[run.end]) && FontFor(text[run.end]) != run.font) break;
  }
  return run;
}

void AddRun(std::u32string_view text, const Run& run, hb_buffer_t* buffer,
            std::vector<Cluster>& clusters) {
  const Font& font = FontAt(run.font);
  hb_buffer_clear_contents(buffer);
  // Clearing the buffer also resets its type, and hb_buffer_add does not set it.
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (std::size_t index = run.begin; index < run.end; ++index) {
    // The index serves as HarfBuzz's cluster value, which tells below which characters a glyph
    // came from.
    hb_buffer_add(buffer, text[index], index);
  }
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Left open, the language would be the process's, and a text would differ between machines.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Direction and language are set already, so this fills in only the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font.shaper(), buffer, kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  clusters.push_back({run.begin, run.end});
  for (unsigned i = 0; i < count; ++i) {
    // Values rise from left to right. For characters 4 to 6 and glyphs with the values 4, 4 and 6,
    // the clusters are 4 up to 6 and 6 up to 7.
    if (glyphs[i].cluster > clusters.back().begin) {
      clusters.back().end = glyphs[i].cluster;
      clusters.push_back({glyphs[i].cluster, run.end});
    }
    Cluster& cluster = clusters.back();
    // Further glyphs are dropped along with their advance, but the cluster still covers their
    // characters.
    if (cluster.glyphs.size() == kMaxGlyphsInCluster) continue;
    // Positions count from the cluster's start, so the advance so far is the pen's place.
    cluster.glyphs.push_back({run.font, glyphs[i].codepoint,
                              cluster.advance + positions[i].x_offset * font.emsPerUnit(),
                              positions[i].y_offset * font.emsPerUnit()});
    cluster.advance += positions[i].x_advance * font.emsPerUnit();
    cluster.missing |= glyphs[i].codepoint == kMissingGlyph;
  }
}

float SpaceWidth() {
  const Font& font = FontAt(kMainFont);
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(font.shaper(), ' ', &glyph);
  return hb_font_get_glyph_h_advance(font.shaper(), glyph) * font.emsPerUnit();
}

}  // namespace

std::vector<Cluster> Shape(std::u32string_view text) {
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  std::vector<Cluster> clusters;
  // Both branches add a cluster that ends beyond next, so the loop moves on and leaves no gap.
  for (std::size_t next = 0; next < text.size(); next = clusters.back().end) {
    if (IsVisible(text[next])) {
      AddRun(text, RunAt(text, next), buffer.get(), clusters);
    } else {
      // A tab or a wide space is as wide as the main font's plain space; controls and zero-width
      // characters take no room.
      clusters.push_back({next, next + 1, IsWhiteSpace(text[next]) ? SpaceWidth() : 0});
    }
  }
  return clusters;
}

std::vector<bool> FindWordBreaks(std::u32string_view text) {
  if (text.empty()) return {};
  [[maybe_unused]] static const bool kTablesBuilt = (init_linebreak(), true);

  const std::vector<utf32_t> characters(text.begin(), text.end());
  std::string verdicts(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(characters.data(), characters.size(), nullptr, verdicts.data());

  std::vector<bool> breaks;
  // Mandatory breaks count too, not only the permitted ones.
  for (const char verdict : verdicts) breaks.push_back(verdict != LINEBREAK_NOBREAK);
  return breaks;
}

}  // namespace kalvora::Fonts
