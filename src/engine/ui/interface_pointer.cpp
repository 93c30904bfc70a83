// Turns the pointer's frames into events for the nodes under it.

#include "engine/base/app_state.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/surfaces.hpp"

namespace kalvora {
namespace {

// The nearest node from `start` up to its canvas that has one of the handlers.
template <class... Handlers>
Node* Receiver(Node* start) {
  // The canvas's own node is still asked before the climb ends. A null start, from a hit test that
  // found nothing, gives null.
  for (Node* node = start; node; node = node->parent()) {
    // A control that runs but does not catch the pointer is passed over, handlers and all, and the
    // event goes on to a node further up.
    const bool isBar = FirstRunning<Selectable>(*node) && !ControlOf(*node);
    if (!isBar && (FirstRunning<Handlers>(*node) || ...)) return node;
    if (FirstRunning<Canvas>(*node)) break;
  }
  return nullptr;
}

template <class Handler, class... Args>
void Send(Node* node, void (Handler::*step)(const Args&...), const Args&... args) {
  if (node) ForEachRunning<Handler>(*node, [&](Handler& handler) { (handler.*step)(args...); });
}

// One press, from down to up.
class Gesture {
 public:
  // Each receiver is looked up by itself, so a press on a button in a list can have the button as
  // its click and the list as its drag.
  void Begin(Vec2 position) {
    event_ = {.position = position, .pressPosition = position, .delta = {}};
    Node* hit = HitTest(position);
    pressed_ = Receiver<PointerUpHandler>(hit);
    clicked_ = Receiver<ClickHandler>(hit);
    dragged_ = Receiver<DragHandler>(hit);
    dragging_ = false;
    Send(Receiver<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, event_);
    Send(dragged_, &DragHandler::OnGrab);
  }

  // A frame without movement leaves delta as it was, which is how OnEndDrag comes to see the last
  // movement.
  void Move(Vec2 position) {
    if (position == event_.position) return;
    event_.delta = position - event_.position;
    event_.position = position;
    if (!dragged_) return;
    // Measured straight from the press, not along the path: from (100, 100) to (112, 116) is 20
    // and starts a drag. The same move then sends OnBeginDrag and OnDrag.
    if (!dragging_ && Distance(position, event_.pressPosition) >= kDragThreshold) BeginDrag();
    if (dragging_) Send(dragged_, &DragHandler::OnDrag, event_);
  }

  void End() {
    // Looked up before OnPointerUp goes out, since a handler may change what lies under the
    // pointer.
    const bool isClick = clicked_ && clicked_ == Receiver<ClickHandler>(HitTest(event_.position));
    EndPress();
    if (isClick) Send(clicked_, &ClickHandler::OnPointerClick, event_);
    if (dragging_) Send(dragged_, &DragHandler::OnEndDrag, event_);
    *this = {};
  }

 private:
  // A node that is dragged itself keeps its press and may still be clicked; any other loses both
  // to the drag.
  void BeginDrag() {
    dragging_ = true;
    if (clicked_ != dragged_) clicked_ = nullptr;
    if (pressed_ != dragged_) EndPress();
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }

  // Emptied before sending, so a press that a drag has already ended is not ended again by End.
  void EndPress() { Send(std::exchange(pressed_, {}), &PointerUpHandler::OnPointerUp, event_); }

  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> clicked_;
  Ref<Node> dragged_;
  bool dragging_ = false;
};

}  // namespace

Node* TapTarget(Vec2 screenPoint) {
  return Receiver<ClickHandler, PointerDownHandler>(HitTest(screenPoint));
}

void DispatchPointerEvents() {
  Gesture& gesture = AppState<Gesture>();
  const Vec2 position = Input::PointerPosition();
  // In this order, a press and a release that fall in one frame still make a whole gesture.
  if (Input::PointerDown()) gesture.Begin(position);
  if (Input::PointerHeld()) gesture.Move(position);
  if (Input::PointerUp()) gesture.End();

  if (const float notches = Input::Wheel(); notches != 0) {
    const PointerEvent event{position, position, {}, notches};
    Send(Receiver<WheelHandler>(HitTest(position)), &WheelHandler::OnWheel, event);
  }
}

}  // namespace kalvora
