/*
 * Raises an event when the pointer clicks it, but only while it is interactable.
 */
#pragma once

#include "engine/base/event.hpp"
#include "engine/ui/selectable.hpp"

namespace kalvora {

class Button : public Selectable, public ClickHandler {
 public:
  Button() : Selectable(kDip) {}

  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick();
  }

 private:
  static constexpr float kDip = 0.93f;
};

}  // namespace kalvora
