/*
 * Checks list helpers that edit lists, compare them by content, pick at random, split a number
 * into bounded parts and convert to and from text. Refused calls show up as an empty or default
 * result plus an entry in the fixture's `errors`. Entries pile up during a test, so their order
 * and count matter.
 */
#include "core/util/u_list.hpp"

#include <climits>
#include <set>

#include "support/engine_test.hpp"

namespace kalvora::W::U_List {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;
using ListTest = EngineTest;

TEST_F(ListTest, ChangesTouchOneOccurrence) {
  Ints list{1, 2, 1, 2};
  // False takes out the first 1 only, leaving 2, 1, 2. Then 2 is already present and the second 3
  // meets the one just added, so a single 3 joins.
  UpdateListByBool(1, false, list);
  AddList_NotRepeat({2, 3, 3}, list);
  EXPECT_THAT(list, ElementsAre(2, 1, 2, 3));
  EXPECT_THAT(RemoveContainListItems(list, {2, 9}), ElementsAre(1, 2, 3));
  EXPECT_THAT(RemoveContainListItems(list, list), IsEmpty());

  std::array array{4, 5};
  list = ArrayToList(array);
  AddArray(list, 6);
  // A fixed array cannot shrink, so clearing it sets its items to 0.
  Clear(array);
  EXPECT_THAT(list, ElementsAre(4, 5, 6));
  EXPECT_THAT(array, ElementsAre(0, 0));
  EXPECT_EQ(log.back(), "3");
}

TEST_F(ListTest, ComparesWithoutRegardToOrder) {
  EXPECT_THAT(GetNotContain<int>({3, 1, 2, 3}, {1}), ElementsAre(3, 2, 3));
  EXPECT_TRUE(IsHaveOther<int>({1, 2}, {1}));
  EXPECT_FALSE(IsHaveOther<int>({1, 2}, {1}, {2}));
  EXPECT_TRUE(IsListContain<int>({2, 1}, {1, 2, 3}));
  // Occurrences count: two 1s are not contained in a single 1.
  EXPECT_FALSE(IsListContain<int>({1, 1}, {1}));
  EXPECT_TRUE(ListSContainList({1, 2}, {{1}, {2, 1}}));
  EXPECT_FALSE(ListSContainList({1, 2}, {{1, 3}, {1, 2, 3}}));

  Ints positions;
  // Three 7s have two equals each, which gives six entries; `positions` holds the index of each 7
  // once per equal.
  EXPECT_THAT(CheckRepeat({7, 1, 7, 7}, positions), ElementsAre(7, 7, 7, 7, 7, 7));
  EXPECT_THAT(positions, ElementsAre(0, 0, 2, 2, 3, 3));
}

TEST_F(ListTest, FindsTheOneAllowedItemAmongManyExcluded) {
  // Only one item in 2002 is allowed, so drawing blindly until it turns up would take about 2000
  // tries on average.
  Ints list(2000, 1);
  list.insert(list.end(), {2, 3});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetRandomOneExceptList<int>(list, {1}, {2}), 3);

  // With everything excluded, the first item is still returned, along with an error.
  EXPECT_EQ(GetRandomOneExceptList<int>({4, 5}, {5, 4}), 4);
  EXPECT_THAT(errors, ElementsAre("在第一个列表里随机生成一个不包含于第二个列表的元素"));
  EXPECT_TRUE(Logged("下标：1 5"));
}

TEST_F(ListTest, DrawsDistinctItemsOrNoneAtAll) {
  Ints list{1, 1, 1, 2};
  // The four items hold only two different values, so three cannot be drawn. The refusal leaves
  // the list whole for the next draw.
  EXPECT_THAT(TakeAndRemoveRandom(3, list), IsEmpty());
  EXPECT_THAT(errors, ElementsAre("U_List.GetRandomList        要抽的数量：3     总共有的数量：4"));
  EXPECT_THAT(TakeAndRemoveRandom(2, list), UnorderedElementsAre(1, 2));
  EXPECT_EQ(TakeAndRemoveRandom_One(list), 1);
  EXPECT_THAT(list, ElementsAre(1));
}

TEST_F(ListTest, ShufflingReachesEveryOrder) {
  std::set<Ints> orders;
  // If the six orders are equally likely, 100 shuffles miss one with a chance of about 6 *
  // (5/6)^100, below one in ten million.
  for (int i = 0; i < 100; ++i) {
    Ints list{1, 2, 3};
    RandomSort(list);
    ASSERT_THAT(list, UnorderedElementsAre(1, 2, 3));
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ListTest, SplitsANumberAsFarAsTheLimitsAllow) {
  for (int i = 0; i < 20; ++i) {
    const Ints parts = SplitNumber(10, 3, 1, 5);
    EXPECT_EQ(GetSum(parts), 10);
    EXPECT_THAT(parts, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
  }
  // Three parts of at least 1 already make 3, so the lower limit wins over the sum of 2, without
  // an error. A sum above 3 * 5 does report one.
  EXPECT_THAT(SplitNumber(2, 3, 1, 5), ElementsAre(1, 1, 1));
  // Three times INT_MIN does not fit an int, so the limits must be totalled in a wider type.
  EXPECT_EQ(GetSum(SplitNumber(INT_MAX, 3, INT_MIN, INT_MAX)), INT_MAX);
  EXPECT_THAT(errors, IsEmpty());

  EXPECT_THAT(SplitNumber(100, 3, 1, 5), ElementsAre(5, 5, 5));
  EXPECT_THAT(errors, ElementsAre(testing::EndsWith("max(5)*count(3)<sum(100)")));
}

TEST_F(ListTest, WritesAndReadsTexts) {
  EXPECT_EQ(IntSToStr({1, -2}, '|'), "1|-2");
  EXPECT_THAT(StrToIntS("1|-2", '|'), ElementsAre(1, -2));
  // Drops earlier entries, because the whole log is compared below.
  log.clear();
  DebugList_Heng(Ints{1, 2});
  DebugList_Heng(Ints{});
  DebugList(Ints{5, 6, 5});
  // The empty inner list writes nothing; 1-0 means outer index 1, inner index 0.
  DebugListOfList<int>({{}, {8, 9}});
  EXPECT_THAT(log, ElementsAre("列表：1—2", "列表", "0：5\n1：6\n0：5\n", "1-0：8", "1-1：9"));
}

TEST_F(ListTest, WhatCannotBeDoneGivesAnErrorAndAnEmptyResult) {
  Ints none;
  EXPECT_EQ(GetRandomOne(none), 0);
  EXPECT_EQ(GetRandomOne(Node::Create("NoList")), nullptr);
  EXPECT_EQ(GetRandomOneExceptList<Node*>({}, {}), nullptr);
  EXPECT_EQ(TakeAndRemoveRandom_One(none), 0);
  EXPECT_EQ(IntSToStr(none, ','), "");
  // One empty piece spoils the whole text, so not even the 1 is returned.
  EXPECT_THAT(StrToIntS("1,,2", ','), IsEmpty());
  EXPECT_THAT(GetNotContain(none, none), IsEmpty());
  EXPECT_THAT(GetRandomList(-1, none), IsEmpty());
  EXPECT_THAT(NewListOfList<int>(-1), IsEmpty());
  EXPECT_THAT(SplitNumber(5, -1, 0, 5), IsEmpty());
  EXPECT_EQ(errors.size(), 10u);
}

}  // namespace
}  // namespace kalvora::W::U_List
