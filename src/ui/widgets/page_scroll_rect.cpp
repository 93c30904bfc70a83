/*
 * Moves the content so that it rests at -pageWidth times the page index. Buttons, the wheel and
 * the end of a drag all lead to ChangePage, which glides there and calls Arrive at the end;
 * ImmediateChangePage does the same without the glide or the event. prevPageIndex changes as soon
 * as a page is chosen, prevPageIndexLate only on arrival.
 */
#include "ui/widgets/page_scroll_rect.hpp"

#include "core/delayed_call_extensions.hpp"
#include "core/util/vector2_extensions.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout.hpp"

namespace kalvora {
namespace {

// A drag that ends at least this fast turns the page, however short it was.
constexpr float kFlickUnitsPerFrame = 5;

void ShowIfPresent(Button* button, bool shown) {
  if (button) button->node().SetActive(shown);
}

}  // namespace

void PageScrollRect::ChangePage(int pageIndex) {
  const int page = std::clamp(pageIndex, 0, LastPage());
  prevPageIndex = page;
  const float from = ContentX();
  const float to = -pageWidth * page;
  if (from == to) return;

  glide_.Stop();
  // The time follows the distance: with pages 400 wide and a duration of 0.2, the 300 units from
  // -100 to -400 take 0.15 seconds. Squaring t makes the glide start slowly.
  glide_ = DelayedCallExtensions::CallLerpRealtime(
      *this, duration * std::abs(from - to) / pageWidth,
      [=, this](float t) { SetContentX(std::lerp(from, to, t * t)); },
      [=, this] {
        // Arrive comes first, so a listener that calls SetNextButton has the last word on that
        // button.
        Arrive(page);
        onPageChanged(page);
      });
}

void PageScrollRect::ImmediateChangePage(int pageIndex) {
  prevPageIndex = std::clamp(pageIndex, 0, LastPage());
  glide_.Stop();
  SetContentX(-pageWidth * prevPageIndex);
  Arrive(prevPageIndex);
}

void PageScrollRect::SetNextButton(bool isActive) { ShowIfPresent(nextButton, isActive); }

void PageScrollRect::OnPointerDown(const PointerEvent&) { glide_.Stop(); }

void PageScrollRect::OnBeginDrag(const PointerEvent& event) {
  glide_.Stop();  // A press on a button of the page went to that button.
  ScrollView::OnBeginDrag(event);
}

void PageScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  StopMovement();
  int page = SaturatingCast<int>(std::nearbyint(-ContentX() / pageWidth));
  // A flick counts only if the nearest page is still the one chosen last; otherwise a fast drag
  // would turn two pages. Released at -430 on page 1 with a width of 400, the nearest page is 1,
  // and a delta of -6 makes it 2.
  if (page == prevPageIndex && std::abs(event.delta.x) >= kFlickUnitsPerFrame) {
    page += event.delta.x < 0 ? 1 : -1;
  }
  ChangePage(page);
}

// The scroll view's own step would leave the content between two pages.
void PageScrollRect::OnWheel(const PointerEvent& event) {
  ChangePage(prevPageIndexLate + (event.wheel < 0 ? 1 : -1));
}

void PageScrollRect::Bind(Binder& binder) {
  ScrollView::Bind(binder);
  binder.Read("duration", duration);
  binder.LinkOptional("prevButton", prevButton);
  binder.LinkOptional("nextButton", nextButton);
  if (!content().Get<GridLayout>()) binder.Fail("the content needs a GridLayout");
}

void PageScrollRect::OnCreate() {
  const GridLayout& grid = *content().Get<GridLayout>();
  pageWidth = grid.cellSize().x + grid.spacing().x;
  ShowIfPresent(prevButton, prevPageIndex > 0);
  if (prevButton) {
    // Counts from the page reached, so more clicks during a glide choose the same page again and
    // do not skip ahead.
    prevButton->onClick.Subscribe(this, [this] { ChangePage(prevPageIndexLate - 1); });
  }
  if (nextButton) {
    nextButton->onClick.Subscribe(this, [this] { ChangePage(prevPageIndexLate + 1); });
  }
}

// An empty content gives 0 and not -1, since std::clamp needs an upper bound that is not below the
// lower one.
int PageScrollRect::LastPage() const { return std::max(content().ChildCount() - 1, 0); }

float PageScrollRect::ContentX() const { return content().transform().anchoredPosition.x; }

void PageScrollRect::SetContentX(float x) {
  Vec2& position = content().transform().anchoredPosition;
  position = Vector2Extensions::SetX(position, x);
}

void PageScrollRect::Arrive(int page) {
  prevPageIndexLate = page;
  ShowIfPresent(prevButton, page > 0);
  SetNextButton(page < LastPage());
}

}  // namespace kalvora
