/*
 * Parses and shapes a text, then grades the place after each cluster as a line end. Newlines and
 * Unicode's word breaks decide first; BreakInsideWord grades what is left, using Thai spelling.
 */
#include "engine/text/shaped_text.hpp"

#include <algorithm>

namespace kalvora {
namespace {

// Thai is written without spaces. Our terms mark the ends of its words with this; in other texts
// the spelling tells where a syllable cannot end and where one surely does.
constexpr char32_t kZeroWidthSpace = 0x200B;

constexpr std::u32string_view kLeadingVowels = U"เแโใไ";
constexpr std::u32string_view kNeverFirst = U"ะาำๅๆฯ";
constexpr std::u32string_view kAlwaysLast = U"ะำๆฯ\u0E4C";
// These vowels are always followed by a consonant of their own syllable.
constexpr std::u32string_view kUnfinishedVowels = U"\u0E31\u0E37\u0E47";
constexpr std::u32string_view kSilencer = U"\u0E4C";

bool IsThai(char32_t character) { return character >= 0x0E01 && character <= 0x0E4E; }

bool HasAny(std::u32string_view cluster, std::u32string_view characters) {
  return cluster.find_first_of(characters) != cluster.npos;
}

LineBreak BreakInsideWord(std::u32string_view before, std::u32string_view after,
                          bool guessSyllables) {
  // A leading vowel is written before its consonant, so no line may end between them. The silencer
  // is sought in the whole cluster, as it follows the letter it silences.
  if (HasAny(before, kLeadingVowels) || HasAny(before, kUnfinishedVowels) ||
      HasAny(after.substr(0, 1), kNeverFirst) || HasAny(after, kSilencer)) {
    return LineBreak::Never;
  }
  // In มาแล้ว, the place before แ is a Syllable; those before า and after แ are Never, and the one
  // before ว is InsideWord.
  const bool endsSyllable = HasAny(after, kLeadingVowels) || HasAny(before, kAlwaysLast);
  return guessSyllables && endsSyllable && IsThai(before.front()) && IsThai(after.front())
             ? LineBreak::Syllable
             : LineBreak::InsideWord;
}

}  // namespace

// The members are filled in the order of their declaration, so marked is ready when Shape reads
// it.
ShapedText::ShapedText(std::string_view text, bool colorTags)
    : marked(ParseMarkup(text, colorTags)), clusters(Fonts::Shape(marked.characters)) {
  const std::u32string_view characters = marked.characters;
  const auto charactersOf = [&](const Fonts::Cluster& cluster) {
    return characters.substr(cluster.begin, cluster.end - cluster.begin);
  };
  const std::vector<bool> wordBreaks = Fonts::FindWordBreaks(characters);
  // A single zero-width space turns guessing off for the whole text.
  const bool guessSyllables = characters.find(kZeroWidthSpace) == characters.npos;

  for (std::size_t i = 0; i < clusters.size(); ++i) {
    const std::size_t last = clusters[i].end - 1;
    if (characters[last] == '\n') {
      breaks.push_back(LineBreak::Forced);
    } else if (i + 1 == clusters.size() || wordBreaks[last]) {
      // The text's end counts as a word's end, which also keeps clusters[i + 1] below in range. A
      // final newline was caught above and stays Forced.
      breaks.push_back(LineBreak::Word);
    } else {
      breaks.push_back(BreakInsideWord(charactersOf(clusters[i]), charactersOf(clusters[i + 1]),
                                       guessSyllables));
    }
  }
}

bool ShapedText::Has(LineBreak kind) const {
  return std::ranges::find(breaks, kind) != breaks.end();
}

bool ShapedText::LacksGlyphs() const {
  return std::ranges::any_of(clusters, &Fonts::Cluster::missing);
}

}  // namespace kalvora
