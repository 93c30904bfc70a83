// Helpers for the rectangles of the interface, whose y grows up. A missing node gives an error line
// and an empty result.
#pragma once

#include "engine/ui/graphic.hpp"

namespace kalvora {

class Canvas;

namespace W {

enum class Corner {
  leftUp,
  leftMiddle,
  leftDown,
  middleUp,
  middleMiddle,
  middleDown,
  rightUp,
  rightMiddle,
  rightDown,
};

namespace U_UiRect {

// Of an image or a text. Its red, green and blue stay.
inline void SetFade(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

// The rectangle in the world, were it not rotated. A mirrored one has a negative size.
Rect WorldRect(const Node* rect);
// Touching is not overlapping. Only `allowInverse` puts a mirrored rectangle right first.
bool Overlaps(const Node* a, const Node* b, bool allowInverse = false);

// Where the bottom left corner is in the world, and the way from there to the top right corner.
Rect GetReal_Rect(const Node* rect);
Vec2 GetReal_LeftDown(const Node* rect);
Vec2 GetReal_Size(const Node* rect);

// The only canvas in the node's tree, or else the outermost one around the node.
Canvas* GetCanvas(Node* node);

// Stretches the rectangle over its parent.
void SetHefuqiYiyangda(Node* rect);
inline constexpr auto& SetLeftBottom = SetHefuqiYiyangda;
// The same, with the pivot in the middle.
void SetMiddleMiddle(Node* rect);
// Anchors it to the parent's top left corner.
void SetLeftUp(Node* rect);
// Moves a rectangle that is anchored in the middle to that corner of its parent.
void SetPos(Node* rect, Corner corner);

}  // namespace U_UiRect
}  // namespace W
}  // namespace kalvora
