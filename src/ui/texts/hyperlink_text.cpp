/*
 * Takes the link tags out of a text and finds the links again in its mesh. TakeLinks notes where
 * each label will lie among the vertices, BuildMesh turns those places into boxes, and a click is
 * tested against the boxes. TakeLinks must therefore have run on the very text that the mesh is
 * built from, or the places point at other characters.
 */
#include "ui/texts/hyperlink_text.hpp"

#include <optional>

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/markup.hpp"
#include "ui/texts/glyph_lines.hpp"

namespace kalvora {
namespace {

constexpr std::string_view kLinkOpening = "<a href=";
constexpr std::string_view kLinkClosing = "</a>";

struct LinkMatch {
  std::string_view before;
  std::string_view target;
  std::string_view label;
  std::string_view after;
};

// A target is not empty and holds no white space; the label runs to the first closing tag.
std::optional<LinkMatch> FindLink(std::string_view text) {
  // An opening that does not fit is skipped and stays in the text as it is, and the search goes on
  // one character later.
  for (std::size_t start = text.find(kLinkOpening); start != text.npos;
       start = text.find(kLinkOpening, start + 1)) {
    const std::string_view rest = text.substr(start + kLinkOpening.size());
    const std::size_t targetEnd = rest.find_first_of("> \t\n\v\f\r");
    if (targetEnd == 0 || targetEnd == rest.npos || rest[targetEnd] != '>') continue;
    const std::size_t labelEnd = rest.find(kLinkClosing, targetEnd);
    // With no closing tag after this opening, there is none after a later one either.
    if (labelEnd == rest.npos) break;
    // "a<a href=x>b</a>c" gives "a", "x", "b" and "c".
    return LinkMatch{text.substr(0, start), rest.substr(0, targetEnd),
                     rest.substr(0, labelEnd).substr(targetEnd + 1),
                     rest.substr(labelEnd + kLinkClosing.size())};
  }
  return std::nullopt;
}

// Dividing by four turns vertex places into quad numbers. Quads that the mesh lacks are left out,
// so a label without any has no lines and no boxes.
std::vector<std::span<Quad>> LinesOf(const HyperlinkInfo& link, Mesh& mesh) {
  return SplitIntoLines(CharacterRange(mesh, link.startIndex / perCharVerCount,
                                       link.labelEndIndex / perCharVerCount));
}

}  // namespace

const std::vector<HyperlinkInfo>& HyperlinkText::Links() {
  mesh();  // The boxes come with the mesh, which is built only on demand.
  return m_HrefInfos;
}

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
  // The boxes are in the text's own space, so the click is brought there first.
  const Vec2 point = transform().LocalToWorld().Inverse()(event.position);
  const HyperlinkInfo* link = LinkAt(point);
  // A copy, since a listener may change the text.
  if (link) OnLinkClicked(std::string(link->linkUrl));
}

void HyperlinkText::BuildMesh(Mesh& mesh) {
  Text::BuildMesh(mesh);
  for (HyperlinkInfo& link : m_HrefInfos) {
    link.boxes.clear();
    for (const std::span<Quad> line : LinesOf(link, mesh)) link.boxes.push_back(BoundsOf(line));
  }
}

std::string HyperlinkText::TakeLinks(std::string_view text, std::string_view opening,
                                     std::string_view closing) {
  std::string drawn;
  // Counts what has been drawn so far, so it must be called before the label is appended for its
  // start and after for its end.
  const auto vertexCount = [&] {
    return CountVisibleCharacters(drawn, style().colorTags) * perCharVerCount;
  };
  m_HrefInfos.clear();
  while (const auto match = FindLink(text)) {
    drawn.append(match->before);
    const int startIndex = vertexCount();
    drawn.append(opening).append(match->label).append(closing);
    const int labelLength = ParseMarkup(match->label, style().colorTags).characters.size();
    // With "go" before the label "a b", the start is 2 * 4 = 8. The label has 3 characters, so
    // `endIndex` is 8 + 12 = 20, but only 4 visible ones are drawn by now, so `labelEndIndex` is
    // 16.
    m_HrefInfos.push_back({.startIndex = startIndex,
                           .endIndex = startIndex + labelLength * perCharVerCount,
                           .labelEndIndex = vertexCount(),
                           .linkUrl = std::string(match->target),
                           .boxes = {}});
    text = match->after;
  }
  return drawn.append(text);
}

// The spans point into `mesh`, so a caller must finish with them before it adds quads there.
std::vector<std::span<Quad>> HyperlinkText::LabelLines(Mesh& mesh) const {
  std::vector<std::span<Quad>> lines;
  for (const HyperlinkInfo& link : m_HrefInfos) {
    std::ranges::copy(LinesOf(link, mesh), std::back_inserter(lines));
  }
  return lines;
}

void HyperlinkText::LogClick(std::string_view target) { Log::Info("超链接信息：{}", target); }

const HyperlinkInfo* HyperlinkText::LinkAt(Vec2 point) {
  for (const HyperlinkInfo& link : Links()) {
    for (const Rect& box : link.boxes) {
      // A box spans a whole line of the label, so clicks between its letters count too. Where
      // boxes overlap, the earlier link wins.
      if (box.Contains(point)) return &link;
    }
  }
  return nullptr;
}

}  // namespace kalvora
