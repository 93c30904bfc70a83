// The fixture of the toolkit's tests: a canvas, and a finger that works in screen space.
#pragma once

#include "engine/app/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/interface.hpp"
#include "support/engine_test.hpp"

namespace kalvora {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << ' ' << rect.min.y << ' ' << rect.size.x << ' ' << rect.size.y;
}

class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kCenter{540, 960};

  // Shows the nodes on a new canvas, in which Named and Get then look.
  Node& Show(const std::string& nodes) {
    view = &Build("<node><Canvas/>" + nodes + "</node>");
    RunFrames();
    return *view;
  }

  Node& Named(std::string_view name) const { return *Ref(view->FindBelow(name)); }
  template <class T>
  T& Get(std::string_view name) const {
    return *Ref(Named(name).Get<T>());
  }
  Rect RectOf(std::string_view name) const { return Named(name).transform().WorldRect(); }

  void Press(Vec2 point) { Report(Input::PointerPressed{Screen::ToPixels()(point)}); }
  void MoveTo(Vec2 point) { Report(Input::PointerMoved{Screen::ToPixels()(point)}); }
  void Release() { Report(Input::PointerReleased{}); }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(std::string_view name) { Tap(RectOf(name).Center()); }

  void Report(Input::Report report) {
    Input::Push(std::move(report));
    RunFrames();
  }

  Ref<Node> view;
};

}  // namespace kalvora
