// Children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/layout_group.hpp"

namespace kalvora {

class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize() const { return cellSize_; }
  Vec2 spacing() const { return spacing_; }

 protected:
  // cellSize, spacing, and columns or rows; with neither, as many columns as fit.
  void Bind(Binder& binder) override;
  float ContentLength(Axis axis) const override;
  void LayOut(Axis axis) override;

 private:
  int ColumnCount(int cells) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace kalvora
