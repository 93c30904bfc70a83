// A text as a row of clusters, with the places where a line may end. It is measured in ems, so one
// shaping serves every size and box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/fonts.hpp"
#include "engine/text/markup.hpp"

namespace kalvora {

// How good a place is for ending a line, from worst to best.
enum class LineBreak {
  Never,
  InsideWord,  // The last resort, for a word that is longer than a line.
  Syllable,    // A likely end of a word, in Thai that does not mark them.
  Word,
  Forced,
};

struct ShapedText {
  ShapedText(std::string_view text, bool colorTags);

  bool Has(LineBreak kind) const;
  bool LacksGlyphs() const;

  MarkedText marked;
  std::vector<Fonts::Cluster> clusters;
  std::vector<LineBreak> breaks;  // After each cluster.
};

}  // namespace kalvora
