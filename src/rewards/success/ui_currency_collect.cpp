/*
 * Throws icons out from a start point, lets them rest and then moves them together to a point on
 * the screen. BoombToCollectCurrency makes a holder node for one burst and starts Fly, which fills
 * it with icons and steps them through Advance frame by frame. While the routine behind ani runs,
 * a further call is dropped. Fly destroys the holder at its end, and StopAni does so when a burst
 * is cut short.
 */
#include "rewards/success/ui_currency_collect.hpp"

#include <algorithm>

#include "engine/base/random.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"

namespace kalvora {
namespace {

struct Flight {
  Ref<Node> icon;
  Vec2 from;
  Vec2 to;
};

// Moves the icons on by a frame, and says whether they have arrived. The positions are the holder's
// own, so that the icons keep to the popup when a new screen size moves it.
bool Advance(const std::vector<Flight>& flights, float& time, float seconds) {
  time += Time::Delta();
  // At or past the end the share is exactly 1, so the icons land on their goal and a duration of 0
  // does not divide. With 0.5 seconds in all, 0.2 gives 0.4 and 0.6 gives 1.
  const float share = time < seconds ? time / seconds : 1;
  for (const Flight& flight : flights) {
    flight.icon->transform().SetLocalPosition(Lerp(flight.from, flight.to, share));
  }
  return time >= seconds;
}

}  // namespace

void UICurrencyCollect::BoombToCollectCurrency(int count, Vec2 to) {
  if (isPlaying()) return;
  parentOfCurrency = &Node::Create("parentOfCurrency", &node());
  parentOfCurrency->transform().SetLocalPosition(_startPos);
  ani = StartRoutine(Fly(IconCount(count), to));
}

void UICurrencyCollect::StopAni() {
  // The routine goes first, as its next step would move icons that are gone.
  ani.Stop();
  if (parentOfCurrency) parentOfCurrency->Destroy();
}

const Sprite* UICurrencyCollect::sprite() const { return iconTemplate->sprite(); }

void UICurrencyCollect::SetSprite(const Sprite* sprite) { iconTemplate->SetSprite(sprite); }

void UICurrencyCollect::Bind(Binder& binder) {
  binder.Read("maxIcon", maxIcon);
  binder.Read("minIcon", minIcon);
  binder.Read("maxCurrency", maxCurrency);
  binder.Read("range", range);
  binder.Read("timeToBoom", timeToBoom);
  binder.Read("timeToStop", timeToStop);
  binder.Read("timeToCollect", timeToCollect);
  binder.Link("iconTemplate", iconTemplate);
  // IconCount divides by it.
  if (maxCurrency <= 0) binder.Fail("maxCurrency must be above 0");
  // std::clamp requires that its lower bound is not above its upper one.
  if (minIcon > maxIcon) binder.Fail("minIcon must not be above maxIcon");
}

void UICurrencyCollect::Start() {
  _startPos = {};
  // The template only lends its sprite and size to the icons, so it stays hidden itself.
  iconTemplate->node().SetActive(false);
}

int UICurrencyCollect::IconCount(int count) const {
  // Widened to 64 bits so that the product cannot overflow before it is clamped.
  const std::int64_t wanted = std::int64_t{count / maxCurrency} * maxIcon;
  return static_cast<int>(std::clamp<std::int64_t>(wanted, minIcon, maxIcon));
}

Node& UICurrencyCollect::MakeIcon() {
  Node& icon = Node::Create("icon", parentOfCurrency);
  icon.transform().SetSize(iconTemplate->transform().Size());
  Image& image = icon.Add<Image>();
  image.SetSprite(sprite());
  image.raycastTarget = false;
  return icon;
}

Routine UICurrencyCollect::Fly(int iconCount, Vec2 to) {
  std::vector<Flight> flights;
  for (int i = 0; i < iconCount; ++i) {
    flights.push_back({&MakeIcon(), {}, Random().InsideUnitCircle() * range});
  }
  for (float time = 0; !Advance(flights, time, timeToBoom);) co_await NextFrame{};

  co_await Seconds{timeToStop};

  // The icons move in the holder's space, hence the inverse. It is taken after the rest, so the
  // aim is right even if the popup has moved since the burst.
  const Vec2 target = parentOfCurrency->transform().LocalToWorld().Inverse()(to);
  // The burst's end becomes the new start: an icon thrown to {30, 40} now goes from there to the
  // target.
  for (Flight& flight : flights) flight.from = std::exchange(flight.to, target);
  for (float time = 0; !Advance(flights, time, timeToCollect);) co_await NextFrame{};
  parentOfCurrency->Destroy();
}

}  // namespace kalvora
