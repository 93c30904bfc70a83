// The picture of a letter with its marks, or of its outline or shadow. It is white, to be tinted
// by its quad, and serves every font size.
#pragma once

#include <compare>
#include <vector>

#include "engine/graphics/mesh.hpp"
#include "engine/text/fonts.hpp"

namespace kalvora {

class Glyph final : public Picture {
 public:
  struct Form {
    std::vector<Fonts::PlacedGlyph> parts;
    int outlineSteps = 0;
    bool blurred = false;

    friend auto operator<=>(const Form&, const Form&) = default;
  };

  // The App's one picture of that form.
  static const Glyph& Of(const Form& form);

  explicit Glyph(Form form);

  // What the picture covers, in ems from the pen's position on the baseline.
  const Rect& area() const { return area_; }
  bool IsBlank() const { return form_.parts.empty(); }

  // The same letter grown by an outline, whose width is in ems.
  const Glyph& Outlined(float width, bool blurred) const;

  Vec2 Size() const override;
  int DetailFor(float pixelsPerUnit) const override;
  Bitmap Render(int detail) const override;

 private:
  float Growth() const;

  Form form_;
  Rect area_;
};

}  // namespace kalvora
