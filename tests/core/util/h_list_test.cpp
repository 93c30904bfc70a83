/*
 * Checks which events a list raises and what a listener finds in the list at that moment. The
 * listeners write the item and the current count into one string, so the order of events and the
 * state of the list are compared together.
 */
#include "core/util/h_list.hpp"

#include <string>

#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using HListTest = EngineTest;

TEST_F(HListTest, TellsOfEveryChangeWithTheListAsItThenIs) {
  const Object owner;
  H_List<int> list;
  std::string heard;
  const auto note = [&](const char* mark) {
    return Callback<const int&>(&owner, [&, mark](int item) {
      heard += mark + std::to_string(item) + "/" + std::to_string(list.Count()) + " ";
    });
  };
  list.addAction = note("+");
  list.removeAction = note("-");
  list.clearAction = {&owner, [&] { heard += "cleared"; }};

  list.AddRanage(std::vector{1, 2, 3});
  list.RemoveRange(1, 3);
  list.RemoveRange(-1, 1);
  list.RemoveRange(1, 2);
  // AddRanage() tells of its items after all are in, and RemoveRange() before any is out, so each
  // count is 3. The two ranges that do not fit report an error and change nothing.
  EXPECT_EQ(std::exchange(heard, ""), "+1/3 +2/3 +3/3 -2/3 -3/3 ");
  EXPECT_EQ(errors.size(), 2u);

  list.changeAction = note("~");
  list.Add(1);
  list.Remove(1);
  list.Remove(9);
  list.Clear();
  // A single Remove() tells after the removal, and even for the absent 9. Clear() raises no change
  // event.
  EXPECT_EQ(heard, "+1/2 ~1/2 -1/1 ~1/1 -9/1 ~9/1 cleared");
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace kalvora
