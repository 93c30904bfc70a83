/*
 * Walks a scene tree from the top down and collects a line of text for each flaw in its texts and
 * controls. FlawsOf starts a fresh Proofreader at the given node; Read hands what it finds there
 * to ReadText or ReadControl and then recurses, passing down whether a ScrollView lies above. The
 * checks end in Note, which appends to one shared list, so a parent's flaws come before those of
 * its children. Results depend on the language, the screen size and the layout at the moment of
 * the call.
 */
#include "play/views/proofreader.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "drive/inspect.hpp"
#include "engine/app/screen.hpp"
#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

// In canvas pixels.
constexpr float kMinFontSize = 28;
constexpr float kMinControlSize = 96;
constexpr float kTolerance = 0.5f;

// Where the language has a script of its own, any Latin word but these was left untranslated. The
// last three name a server's prizes and, for developers, a kind of fruit.
constexpr std::string_view kNames[] = {"Kalvora", "PIX", "CPF", "Max", "Phone", "Watch", "One"};
constexpr std::size_t kShortestWord = 3;

// Collects letters into a word and judges it at the first character that is no letter or lies in a
// tag; the added space ends the last word. Names match by exact case, so "PIX" passes and "pix"
// does not. Words of one or two letters pass. A tag also splits a word: "Col<b>lect" is judged as
// "Col" and "lect".
bool HasLatinWord(std::string_view text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  bool inTag = false;
  std::string word;
  for (const char c : std::string(text) + ' ') {
    if (c == '<' || c == '>') inTag = c == '<';
    if (isLetter(c) && !inTag) {
      word += c;
      continue;
    }
    if (word.size() >= kShortestWord && std::ranges::count(kNames, word) == 0) return true;
    word.clear();
  }
  return false;
}

bool IsUntranslated(const std::string& text) {
  const std::string& language = Localization::Language();
  return (language == "Russian" || language == "Thai language") && HasLatinWord(text);
}

// Takes the gaps between the two rectangles on all four sides; the smallest decides. With an outer
// width of 1080 and an inner one of 200 that starts at 950, the far gap is 1080 - 200 - 950 = -70,
// so it sticks out. A gap of -0.4 still passes, -0.5 does not.
bool Holds(const Rect& outer, const Rect& inner) {
  const Vec2 before = inner.min - outer.min;
  const Vec2 after = outer.size - inner.size - before;
  return std::min({before.x, before.y, after.x, after.y}) > -kTolerance;
}

class Proofreader {
 public:
  // What scrolls may lie off the screen.
  void Read(const Node& node, bool scrolls) {
    if (!node.IsActiveInHierarchy()) return;
    const Text* text = node.Get<Text>();
    // A text that is not running counts as absent, but the node's control and children are still
    // read.
    if (text && !text->IsRunning()) text = nullptr;
    const bool isControl = ControlOf(node);

    if (scrolls || IsVisible(node)) {
      if (text) ReadText(*text);
      if (isControl) ReadControl(node);
    }
    // Kept apart from the visibility test above, so that a text or control off the screen is
    // reported whether or not IsVisible accepts it.
    if ((text || isControl) && !scrolls) {
      Note(!Holds({{}, Screen::Size()}, node.transform().WorldRect()), node, "is off the screen");
    }
    // The flag reaches only what is below the ScrollView; the node that carries it must itself fit
    // the screen.
    for (const Node* child : node.Children()) Read(*child, scrolls || node.Get<ScrollView>());
  }

  std::vector<std::string> flaws;

 private:
  void ReadText(const Text& text) {
    const Node& node = text.node();
    const std::string& words = text.text();
    // An empty text with no term is taken as blank on purpose and passes. Either way the checks
    // below are skipped, as they need words.
    if (words.empty()) return Note(!text.term().empty(), node, "lacks the term " + text.term());

    const Transform& box = node.transform();
    // The size that the player sees: the fitted size times the scale of all parents. Size 40 at
    // scale 0.5 gives 20, below the limit of 28 - 0.5.
    const float size = text.block().FittedSize(box.Size()) * box.WorldScale().y;
    Note(text.Overflows(), node, "overflows or lacks a glyph: " + words);
    Note(size < kMinFontSize - kTolerance, node, fmt::format("is set at {:.0f}: {}", size, words));
    Note(Contains(words, "{"), node, "shows a placeholder: " + words);
    Note(IsUntranslated(words), node, "is not translated: " + words);
  }

  void ReadControl(const Node& node) {
    const Vec2 size = node.transform().WorldRect().size;
    // The shorter side decides, so 400 by 90 is a flaw however wide it is.
    Note(std::min(size.x, size.y) < kMinControlSize - kTolerance, node,
         fmt::format("measures only {:.0f} by {:.0f}", size.x, size.y));
  }

  void Note(bool isFlawed, const Node& node, const std::string& flaw) {
    if (isFlawed) flaws.push_back(PathOf(node) + " " + flaw);
  }
};

}  // namespace

std::vector<std::string> FlawsOf(const Node& view) {
  Proofreader proofreader;
  proofreader.Read(view, false);
  return proofreader.flaws;
}

}  // namespace kalvora
