#include "engine/text/text_layout.hpp"

#include <limits>
#include <optional>

namespace kalvora {
namespace {

// Lines are centred on their capitals and digits and not on the font's own metrics, which leave a
// label hanging in its button. All scripts share these measures.
constexpr float kLineHeightEms = 1.1f;
constexpr float kBaselineBelowCenterEms = 0.37f;
constexpr float kLineDistanceEms = 1.36f;

// How far a text shrinks to keep its Thai phrases whole, before they break at guessed syllables.
constexpr float kWholePhraseShrink = 0.8f;

// A box that was sized to its text must fit it, whatever the rounding.
constexpr float kTolerance = 0.05f;
constexpr float kSizePrecision = 0.5f;
constexpr float kBalancePrecisionEms = 0.25f;
constexpr int kMaxBisections = 16;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float Limit(float side) { return side > 0 ? side + kTolerance : kUnlimited; }

// The value nearest to `bad` that still passes, given that `good` does.
template <class Test>
float Bisect(float good, float bad, float precision, Test passes) {
  for (int step = 0; step < kMaxBisections && std::abs(good - bad) > precision; ++step) {
    const float middle = (good + bad) / 2;
    (passes(middle) ? good : bad) = middle;
  }
  return good;
}

// The longest line from `begin` that ends at a break no worse than `worst`. It is wider than
// `maxEms` only if no such break comes in time.
TextLine NextLine(const ShapedText& text, std::size_t begin, float maxEms, LineBreak worst) {
  std::optional<TextLine> atWord;
  std::optional<TextLine> insideWord;
  TextLine line{begin, begin};
  float pen = 0;
  while (line.end < text.clusters.size()) {
    const Fonts::Cluster& cluster = text.clusters[line.end];
    const LineBreak after = text.breaks[line.end++];
    pen += cluster.advance;
    if (!cluster.glyphs.empty()) line.widthEms = pen;

    if (line.widthEms > maxEms && (atWord || insideWord)) return atWord ? *atWord : *insideWord;
    if (after == LineBreak::Forced) break;
    if (after >= worst && line.widthEms > 0) {
      (after == LineBreak::InsideWord ? insideWord : atWord) = line;
    }
  }
  return line;
}

std::vector<TextLine> BreakLines(const ShapedText& text, float maxEms, LineBreak worst) {
  std::vector<TextLine> lines;
  for (std::size_t next = 0; next < text.clusters.size(); next = lines.back().end) {
    lines.push_back(NextLine(text, next, maxEms, worst));
  }
  return lines;
}

class Fitter {
 public:
  Fitter(const ShapedText& text, const TextStyle& style, Vec2 box)
      : text_(text), style_(style), box_(box), fullSize_(std::max(1.0f, style.size)) {}

  // Each worse kind of break is tried only when no allowed size fits without it.
  TextLayout Fit() const {
    const float smallest = SizeAtLeast(1);
    const float smallestForWords =
        text_.Has(LineBreak::Syllable) ? SizeAtLeast(fullSize_ * kWholePhraseShrink) : smallest;
    if (auto layout = Largest(smallestForWords, LineBreak::Word)) return *layout;
    if (auto layout = Largest(smallest, LineBreak::Syllable)) return *layout;
    if (auto layout = Largest(smallest, LineBreak::InsideWord)) return *layout;
    return At(smallest, LineBreak::InsideWord);
  }

 private:
  float SizeAtLeast(float floor) const {
    return style_.bestFit ? std::min(fullSize_, std::max(floor, style_.minSize)) : fullSize_;
  }

  TextLayout At(float size, LineBreak worst) const {
    const float maxEms = style_.wrap ? Limit(box_.x) / size : kUnlimited;
    return {size, size * kLineDistanceEms * style_.lineSpacing, BreakLines(text_, maxEms, worst)};
  }

  std::optional<TextLayout> Largest(float smallest, LineBreak worst) const {
    const auto fits = [&](float size) { return At(size, worst).FitsIn(box_); };
    float size = fullSize_;
    if (!fits(size)) {
      if (!fits(smallest)) return std::nullopt;
      size = Bisect(smallest, size, kSizePrecision, fits);
    }
    TextLayout layout = At(size, worst);
    if (style_.wrap && style_.align.x == TextAlign{}.x && worst != LineBreak::InsideWord) {
      Balance(layout, worst);
    }
    return layout;
  }

  // Evens out centred lines, so that no last word stands alone under a full line.
  void Balance(TextLayout& layout, LineBreak worst) const {
    if (layout.lines.size() < 2) return;
    const float widestEms = layout.Extent().x / layout.fontSize + kBalancePrecisionEms;
    const auto keepsLineCount = [&](float maxEms) {
      return BreakLines(text_, maxEms, worst).size() == layout.lines.size();
    };
    const float maxEms = Bisect(widestEms, 0, kBalancePrecisionEms, keepsLineCount);
    if (maxEms < widestEms - kBalancePrecisionEms) layout.lines = BreakLines(text_, maxEms, worst);
  }

  const ShapedText& text_;
  const TextStyle& style_;
  Vec2 box_;
  float fullSize_;
};

}  // namespace

TextLayout TextLayout::Fit(const ShapedText& text, const TextStyle& style, Vec2 box) {
  return Fitter(text, style, box).Fit();
}

Vec2 TextLayout::Extent() const {
  if (lines.empty()) return {};
  return {std::ranges::max(lines, {}, &TextLine::widthEms).widthEms * fontSize,
          kLineHeightEms * fontSize + (lines.size() - 1) * lineDistance};
}

bool TextLayout::FitsIn(Vec2 box) const {
  const Vec2 extent = Extent();
  return extent.x <= Limit(box.x) && extent.y <= Limit(box.y);
}

Vec2 TextLayout::Origin(std::size_t line, const Rect& box, TextAlign align) const {
  const float lineHeight = kLineHeightEms * fontSize;
  const Vec2 extent{lines[line].widthEms * fontSize,
                    lineHeight + (lines.size() - 1) * lineDistance};
  const Vec2 corner = box.min + (box.size - extent) * Vec2{align.x, align.y};
  const float center = corner.y + extent.y - lineHeight / 2 - line * lineDistance;
  return {corner.x, center - kBaselineBelowCenterEms * fontSize};
}

}  // namespace kalvora
