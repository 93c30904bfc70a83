// The interface as a whole: its steps in the frame, and questions about what is where on the
// screen. All points and rectangles are in screen space.
#pragma once

#include "engine/base/math.hpp"

namespace kalvora {

class DrawList;
class Node;
class Selectable;

// The topmost node that stops the pointer there.
Node* HitTest(Vec2 screenPoint);
bool IsPointerOverInterface();

// The node that a tap there would reach: the nearest at or above the hit one that handles clicks
// or presses, whether it is interactable or not.
Node* TapTarget(Vec2 screenPoint);

// The node's running control, if it has one. A read-only bar is none.
Selectable* ControlOf(const Node& node);

// Active, below a Canvas, and neither faded out, scaled to nothing nor clipped away.
bool IsVisible(const Node& node);
// What the masks and the screen's edges leave of the node's rectangle.
Rect VisibleRect(const Node& node);

// For the frame loop.
void DispatchPointerEvents();
void LayOutInterface();
void DrawInterface(DrawList& list);

// Lets templates use the toolkit's components.
void RegisterInterfaceComponents();

}  // namespace kalvora
