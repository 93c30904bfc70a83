/*
 * Derives a column count, then places each member by its index, one axis at a time. With neither
 * columns nor rows given, the count comes from the width, so the heights are right only once the
 * width is settled.
 */
#include "engine/ui/grid_layout.hpp"

#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

// Room that falls short of a column by no more than this is a rounding error.
constexpr float kSlack = 0.01f;

// Rounds up: 7 cells in rows of 3 need 3 rows.
int DivideUp(int count, int each) { return (count + each - 1) / each; }

}  // namespace

void GridLayout::Bind(Binder& binder) {
  LayoutGroup::Bind(binder);
  binder.Read("cellSize", cellSize_);
  binder.Read("spacing", spacing_);
  binder.Read("columns", columns_);
  binder.Read("rows", rows_);
}

float GridLayout::ContentLength(Axis axis) const {
  const int cells = static_cast<int>(Members().size());
  if (cells == 0) return 0;
  const int columns = ColumnCount(cells);
  const int count = axis == Axis::x ? columns : DivideUp(cells, columns);
  // Every cell brings a gap and the last one is taken off: 3 columns of 100 with gaps of 10 make
  // 320.
  return count * Along(cellSize_ + spacing_, axis) - Along(spacing_, axis);
}

void GridLayout::LayOut(Axis axis) {
  const std::vector<Node*> members = Members();
  const int cells = static_cast<int>(members.size());
  const int columns = ColumnCount(cells);
  const float first = AlignedStart(axis, ContentLength(axis));
  for (int i = 0; i < cells; ++i) {
    const int step = axis == Axis::x ? i % columns : i / columns;
    Place(*members[i], axis, first + step * Along(cellSize_ + spacing_, axis),
          Along(cellSize_, axis));
  }
}

int GridLayout::ColumnCount(int cells) const {
  if (columns_ > 0) return columns_;
  if (rows_ > 0) return std::max(DivideUp(cells, rows_), 1);
  // The extra gap makes up for the last column having none: a room of 320 gives 330.01 / 110, so 3
  // columns. The result is at least 1 because callers divide by it.
  const float fitting = (Room(Axis::x) + spacing_.x + kSlack) / (cellSize_.x + spacing_.x);
  return std::max(std::min(SaturatingCast<int>(fitting), cells), 1);
}

}  // namespace kalvora
