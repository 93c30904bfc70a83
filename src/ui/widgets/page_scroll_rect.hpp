// A horizontal scroll view that comes to rest on whole pages. Its content is a GridLayout of one
// row, anchored at its left edge, and each of the content's children is a page.
//
// Attribute: duration (0.2), the seconds for one page of travel. Optional links: prevButton,
// nextButton.
#pragma once

#include "engine/base/event.hpp"
#include "engine/ui/scroll_view.hpp"

namespace kalvora {

class Button;

class PageScrollRect final : public ScrollView, public PointerDownHandler {
 public:
  // Raised with the page when a glide has arrived.
  using PageChangedEvent = Event<int>;
  PageChangedEvent& OnPageChanged() { return onPageChanged; }

  // Glides there. A page beyond the ends counts as the first or the last.
  void ChangePage(int pageIndex);
  // Jumps there, and raises nothing.
  void ImmediateChangePage(int pageIndex);
  void SetNextButton(bool isActive);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  int LastPage() const;
  float ContentX() const;
  void SetContentX(float x);
  void Arrive(int page);

  float duration = 0.2f;
  Ref<Button> prevButton;
  Ref<Button> nextButton;
  PageChangedEvent onPageChanged;
  float pageWidth = 0;
  int prevPageIndex = 0;      // The page chosen last.
  int prevPageIndexLate = 0;  // The page reached last.
  RoutineHandle glide_;
};

}  // namespace kalvora
