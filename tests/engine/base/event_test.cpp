#include "engine/base/event.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace kalvora {
namespace {

TEST(Event, ASubscriptionDiesWithItsOwner) {
  Event<int> event;
  std::optional<Object> owner(std::in_place);
  int sum = 0;
  event.Subscribe(&*owner, [&](int value) { sum += value; });

  event(2);
  owner.reset();
  event(3);
  EXPECT_EQ(sum, 2);
}

TEST(Event, SubscribersMayChangeTheListDuringADispatch) {
  Event<> event;
  Object first, second, late;
  std::string heard;
  event.Subscribe(&first, [&] {
    event.Unsubscribe(&first);
    event.Unsubscribe(&second);
    for (int i = 0; i < 3; ++i) event.Subscribe(&late, [&] { heard += "L"; });
    heard += "1";
  });
  event.Subscribe(&second, [&] { heard += "2"; });

  event();
  EXPECT_EQ(heard, "1");
  event();
  EXPECT_EQ(heard, "1LLL");
}

TEST(Event, ASubscriberMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  Object owner;
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    event->Subscribe(&owner, [&] {
      event.reset();
      ++calls;
    });
  }
  (*event)();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kalvora
