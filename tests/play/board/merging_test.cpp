/*
 * Checks what follows when equal fruits touch, from the delayed merge to its score, events and
 * effects. Tests pin fruits at chosen points, because the contacts decide which fruits form a
 * group, and then step the game until the queued merges have run. Groups wait for their turn, so
 * the number of frames between two pins is part of a setup. Later tests follow a merge on to
 * splashes, combos, the slot bar, the durian's flight and the reward chance. Kinds count from 0
 * but the names of FruitSeriesType from 1, so kind 5 is Six_6.
 */
#include "board/combo/combo_manager.hpp"
#include "board/effects/effect.hpp"
#include "board/game_config.hpp"
#include "core/data_user.hpp"
#include "engine/base/app_state.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/templates/template.hpp"
#include "engine/text/world_text.hpp"
#include "support/board_test.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Merging : public BoardTest {
 protected:
  // Also counts nodes that are hidden at the moment, which Scene::Find does not return. That
  // difference lets a test tell a reused effect from a new one.
  static int CountNodes(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(Scene::Roots(), [&](auto& root) { return root->name() == name; }));
  }
  void PlaceQueuedPairAndReachIntoIt() {
    Pin(6, {-0.7f, 0.5f});
    Pin(6, {0.75f, 0.5f});
    game().StepFrames();
    Pin(2, {-0.69f, 3});  // X
    Pin(2, {0, 3});       // Y
    // By now the merge of the first pair is under way, and X and Y have touched but still wait. Z
    // and W must come neither earlier nor much later, or X would not be both queued and within
    // reach.
    game().Step(KalvoraConfig::WAIT_COMPOUND_TIME + 0.02);
    // Z starts 0.76 from X, just out of reach, and 0.62 from W, so it meets W first. The move to
    // -1.38 then brings it to 0.69 from X, the distance at which X and Y touch. This order of
    // contacts puts X last in the group [W, Z, X].
    Fruit& z = Pin(2, {-1.45f, 3});
    Pin(2, {-2.07f, 3});  // W
    game().StepFrames();
    z.transform().SetPosition({-1.38f, 3});
    game().StepFrames();
  }
  static std::string WorldTextOf(std::string_view name) {
    const Node* node = Scene::Find(name);
    return node ? node->GetInChildren<WorldText>()->text() : "";
  }
};

TEST_F(Merging, TwoEqualFruitsBecomeTheNextKindWhereTheLowerOneWas) {
  StartWithoutRewards();
  std::vector<FruitSeriesType> announced;
  Board().OnCompoundFruit.Subscribe(AppOwner(),
                                    [&](FruitSeriesType kind) { announced.push_back(kind); });
  Pin(4, {0.5f, 1});
  // Y grows downwards, so the fruit at 1.8 is the lower one and the new fruit must appear there.
  Pin(4, {1, 1.8f});
  Pin(3, {0, 0.3f});
  game().StepFrames();  // The contact.

  EXPECT_THAT(SecondsUntil([] { return Kinds().size() == 2; }), IsAbout(0.05));
  EXPECT_THAT(Kinds(), ElementsAre(3, 5));
  EXPECT_LT(Distance(ReadBoardState().fruits[1].position, {1, 1.8f}), 1e-3);
  // The same merge shows up in two numberings: the score gets the kind, 5, while the announcement
  // and the recorded event use the 6 of Six_6.
  EXPECT_THAT(announced, ElementsAre(FruitSeriesType::Six_6));
  EXPECT_EQ(Hub().score.value(), 5);
  EXPECT_EQ(Hub().maxFruitType, FruitSeriesType::Six_6);
  EXPECT_GT(game().device().rumbleCount, 0);
  EXPECT_THAT(CallsTo("recordEvent"),
              Contains(AllOf(HasSubstr("App_Synthesis"), HasSubstr(R"(\"6\")"))));
}

TEST_F(Merging, PairsThatTouchTogetherMergeAFifthOfASecondApart) {
  StartWithoutRewards();
  PlacePair(0, -1.5f);
  PlacePair(2, 1.5f);
  SecondsUntil([] { return Kinds().size() == 3; });
  // The wait above ended with the first merge, so this measures only the gap between the two
  // merges.
  EXPECT_THAT(SecondsUntil([] { return Kinds().size() == 2; }), IsAbout(0.2));
  EXPECT_THAT(Kinds(), UnorderedElementsAre(1, 3));
}

TEST_F(Merging, AFruitThatTouchesTwoOthersGivesTwoAndDuriansGiveNone) {
  StartWithoutRewards();
  Pin(10, {-1, 0});
  Pin(10, {1, 0});
  Pin(2, {0, 3});
  Pin(2, {0.69f, 3});
  game().StepFrames();
  Pin(2, {-0.69f, 3});
  Pin(2, {1.38f, 3});
  SecondsUntil([] { return Hub().score.value() > 0; });
  // The four 2s lie in a row, 0.69 apart. Three of them go into two 3s, which leaves one 2 on the
  // board at the time of the first score.
  EXPECT_THAT(Kinds(), ElementsAre(10, 10, 2, 3, 3));
}

TEST_F(Merging, AFruitWhosePartnersWereTakenStillMergesWithTheNext) {
  StartWithoutRewards();
  Pin(2, {0, 3});
  for (int lostPartners = 0; lostPartners < 2; ++lostPartners) {
    Fruit& partner = Pin(2, {0.69f, 3});
    game().StepFrames();
    // The partner is taken away after the contact but before the merge delay of about 0.05 seconds
    // is over. The fruit that stays must become free again, here twice in a row, or the last pin
    // would leave two 2s lying side by side.
    Board().DestroyFruit(partner);
    game().Step(0.5);
  }
  EXPECT_THAT(Kinds(), ElementsAre(2));

  Pin(2, {0.69f, 3});
  game().Step(0.2);
  EXPECT_THAT(Kinds(), ElementsAre(3));
}

// A pair of Seven_7 keeps the merge loop busy, so that the pair X, Y of Three_3 waits in the queue
// behind it. Then Z touches W and, once X and Y have been handed on, X: Z hands on [W, Z, X], and X
// is gone by its turn. Four Three_3 give two Four_4, and no Three_3 is left.
TEST_F(Merging, AGroupThatReachesIntoAQueuedPairPairsItsLiveMembersOnly) {
  StartWithoutRewards();
  PlaceQueuedPairAndReachIntoIt();
  SecondsUntil([] { return Hub().score.value() >= 7 + 3 + 3; });
  EXPECT_THAT(Kinds(), UnorderedElementsAre(7, 3, 3));
  // The held fruit has id 1 and the two Seven_7 have 2 and 3, so id 4 is X. It sits at index 2 of
  // [W, Z, X] and was used up by its merge with Y.
  EXPECT_TRUE(Logged("FruitManager:fruits[2] id:4 is gone"));
  EXPECT_EQ(Hub().score.value(), 7 + 3 + 3);
}

// As above, and V touches Z last: [W, Z, X, V] gives two Four_4, and V goes only by its merge.
TEST_F(Merging, AMemberAfterAGoneOneStillMerges) {
  StartWithoutRewards();
  PlaceQueuedPairAndReachIntoIt();
  // V lies 0.69 below Z and touches it last. With X gone, W, Z and V are the live members, and a
  // group of three makes two fruits. Together with the one from X and Y that gives three Four_4,
  // or 9 points on top of the 7.
  Pin(2, {-1.38f, 2.31f});
  game().StepFrames();

  std::vector<FruitSeriesType> announced;
  Board().OnCompoundFruit.Subscribe(AppOwner(),
                                    [&](FruitSeriesType kind) { announced.push_back(kind); });
  SecondsUntil([] { return Hub().score.value() >= 7 + 3 + 3 + 3; });
  EXPECT_THAT(Kinds(), UnorderedElementsAre(7, 3, 3, 3));
  EXPECT_THAT(announced, ElementsAre(FruitSeriesType::Four_4, FruitSeriesType::Four_4,
                                     FruitSeriesType::Four_4));
  EXPECT_EQ(Hub().score.value(), 7 + 3 + 3 + 3);
  // Four merges follow each other quickly here, and the first of a run is not yet a combo, which
  // leaves three events.
  EXPECT_THAT(CallsTo("recordEvent"), Contains(HasSubstr("App_Combo")).Times(3));
}

TEST_F(Merging, AFruitMadeOnAPausedBoardWaitsWithTheOthers) {
  StartWithoutRewards();
  Pin(1, {0, 0});
  Pin(1, {0.5f, 0});
  game().StepFrames();
  Board().StopAll();
  game().Step(1);
  ASSERT_THAT(Kinds(), ElementsAre(2));
  // The merge itself runs on a paused board, but its fruit must hang where it was made. Once the
  // board resumes it falls past 3 within a second, as y grows downwards.
  EXPECT_NEAR(ReadBoardState().fruits[0].position.y, 0, 1e-3);

  Board().StartAll();
  game().Step(1);
  EXPECT_GT(ReadBoardState().fruits[0].position.y, 3);
}

TEST_F(Merging, SplashesStartWhiteGrowWithTheKindAndAreReused) {
  StartWithoutRewards();
  Merge(2, -1.5f);
  const Node& splash = *Scene::Find("EffectCompound");
  EXPECT_EQ(splash.Find("drops")->Get<ParticleSystem>()->startColor, kWhite);
  EXPECT_FLOAT_EQ(splash.transform().localScale.x, 1.8f);
  Merge(0, 1.5f);
  EXPECT_EQ(CountNodes("EffectCompound"), 2);

  game().Step(2.1);
  EXPECT_FALSE(Scene::Find("EffectCompound"));
  Merge(4, 0);
  // After 2.1 seconds both splashes are hidden but still exist. A count that stays at 2 shows that
  // the third merge took one of them instead of making another.
  EXPECT_EQ(CountNodes("EffectCompound"), 2);
  EXPECT_EQ(Scene::Find("EffectCompound"), &splash);
}

TEST_F(Merging, ASplashForTheDurianOrNoKindSetsNothing) {
  StartWithoutRewards();
  Node& splash = Instantiate("Templates/EffectCompound");
  Effect& effect = *splash.Get<Effect>();
  Color& color = splash.Find("drops")->Get<ParticleSystem>()->startColor;
  const auto show = [&](FruitSeriesType kind) {
    effect.Show({.type = EffectType::Compound, .fruitSeriesType = kind}, {AppOwner(), [] {}});
  };
  show(FruitSeriesType::Ten_10);
  EXPECT_EQ(color, kWhite);
  EXPECT_FLOAT_EQ(splash.transform().localScale.x, 3.5f);

  constexpr Color kRed{1, 0, 0, 1};
  // White is also what Show sets, so a write could go unnoticed. Painting the splash red first
  // makes one visible.
  color = kRed;
  for (const auto kind : {FruitSeriesType::Eleven_11, FruitSeriesType::SUM_COUNT}) {
    show(kind);
    EXPECT_EQ(color, kRed);
    EXPECT_FLOAT_EQ(splash.transform().localScale.x, 3.5f);
  }
  show(FruitSeriesType::One_1);
  EXPECT_EQ(color, kWhite);
  // One_1 sets the colour but no scale, so the size of the Ten_10 splash stays.
  EXPECT_FLOAT_EQ(splash.transform().localScale.x, 3.5f);
}

TEST_F(Merging, QuickMergesAreAComboThatEndsInAPraiseWord) {
  StartWithoutRewards();
  int gifts = 0;
  ComboManager::Ins()->EventOnFlowerHide.Subscribe(AppOwner(), [&] { ++gifts; });
  Merge(0, -2);
  // One merge alone earns no word, and the pause is long enough to end its run. The three merges
  // that follow therefore count as ×3, not ×4.
  game().Step(0.9);
  EXPECT_FALSE(Scene::Find("flowerWordImage"));
  ClearPile();

  for (int kind = 0; kind < 3; ++kind) {
    game().Step(0.4);
    ClearPile();
    Merge(kind);
  }
  // Merges at 0.4 second intervals belong to one run. The first of the three only starts it, so
  // two events are recorded.
  EXPECT_THAT(CallsTo("recordEvent"), Contains(HasSubstr("App_Combo")).Times(2));
  EXPECT_THAT(SecondsUntil([] { return Scene::Find("flowerWordImage"); }), IsAbout(0.8));
  EXPECT_EQ(WorldTextOf("EffectCombo"), "×3");
  EXPECT_EQ(TextOf("flowerWordText"), "Great!");
  EXPECT_FALSE(Scene::Find("EffectScore")) << "that belongs to the cash economy";
  EXPECT_THAT(SecondsUntil([&] { return gifts == 1; }), IsAbout(0.2));
  EXPECT_THAT(SecondsUntil([] { return !IsShown("flowerWordImage"); }), IsAbout(1.8));

  // A combo far longer than play is likely to reach must still find a word.
  ComboManager::Ins()->ShowFlowerWord(40);
  EXPECT_EQ(TextOf("flowerWordText"), "Unbelievable!");
}

TEST_F(Merging, WithTheCashEconomyAMergeFillsTheSlotBarUnlessAdsAreBlocked) {
  StartPlaying();
  const int progress = Hub().slotProgressCumulative.value();
  Merge(0);
  EXPECT_EQ(Hub().slotProgressCumulative.value(), progress + 1);
  game().Step(0.9);
  EXPECT_EQ(WorldTextOf("EffectScore"), "+1");
  EXPECT_THAT(SecondsUntil([] { return !Scene::Find("EffectFoot"); }), IsAbout(0.6));

  game().Send("AdSwitchChanged", "0");
  // Lets the effects of the first merge run out, so that what is found below belongs to the
  // second.
  game().Step(2);
  ClearPile();
  Merge(0);
  // In the first half EffectFoot was still there when the score showed, so this is a moment at
  // which it would be seen. Blocked ads take away the slot progress but not the score effect.
  SecondsUntil([] { return Scene::Find("EffectScore"); });
  EXPECT_FALSE(Scene::Find("EffectFoot"));
  EXPECT_EQ(Hub().slotProgressCumulative.value(), progress + 1);
}

TEST_F(Merging, TheOldMergeGlowFadesInAndOutBeforeItIsDone) {
  StartWithoutRewards();
  Node& glow = Instantiate("Templates/EffectOldCompound");
  bool done = false;
  glow.Get<Effect>()->Show({EffectType::OldCompound, {}}, {AppOwner(), [&] { done = true; }});
  const Color& color = glow.Get<SpriteRenderer>()->color;
  // Waiting for a high alpha first proves that the glow did fade in; the low alpha at the end
  // alone would also fit a glow that never showed.
  SecondsUntil([&] { return color.a > 0.9f; });
  EXPECT_FALSE(done);
  SecondsUntil([&] { return done; });
  EXPECT_LE(color.a, 0.05f);
}

TEST_F(Merging, ADurianFliesToTheCounterOverAPausedBoard) {
  StartWithoutRewards();
  Merge(9);
  EXPECT_THAT(Kinds(), ElementsAre(10));
  EXPECT_TRUE(ReadBoardState().paused);

  // A popup that closes meanwhile resumes the board, but must not drop the durian into it.
  PopManager::Ins().Show(PopType::ExitSure);
  RequireVisible("ExitSure").Get<PopUp>()->OnClose();
  Pin(0, {0.3f, 0.3f});
  game().Step(1.2);
  // The durian is older than the pinned 0 and so comes first in the list. It must hover at its
  // place although the board now runs, and it counts only when it reaches the counter, not when it
  // is made.
  EXPECT_LT(Distance(ReadBoardState().fruits.at(0).position, {0, 0.9f}), 1e-3);
  EXPECT_EQ(DataUser::CountMaxFruit(), 0);

  SecondsUntil([] { return Kinds() == std::vector{0}; });
  EXPECT_FALSE(ReadBoardState().paused);
  EXPECT_EQ(DataUser::CountMaxFruit(), 1);
  EXPECT_THAT(CallsTo("recordEvent"), Contains(HasSubstr("App_CollectDurian")));
}

TEST_F(Merging, MergesRaiseOneRewardChanceForEachDelayAlsoAfterARestartDuringOne) {
  StartWithoutRewards();
  Merge(0);
  Board().ClearDiskFruits();
  // Loads the scene again while the first merge's delay is still running. What was pending must
  // not raise a chance on the new board, where the count starts from its own first merge.
  Scene::Load(Scene::ActiveName());
  game().StepFrames(2);
  ASSERT_THAT(Kinds(), IsEmpty());

  int chances = 0;
  Board().EventOnCompounded.Subscribe(AppOwner(), [&] { ++chances; });
  Merge(0, -1.5f);
  EXPECT_THAT(SecondsUntil([&] { return chances == 1; }), IsAbout(1.5));
  Merge(2, 1.5f);
  Merge(4, 0);
  game().Step(4);
  // The merges of the 2s and the 4s fall within one delay and share a chance, so the total is 2
  // and not 3.
  EXPECT_EQ(chances, 2);
  EXPECT_FALSE(Logged("the combo's last fruit no longer exists"));
}

}  // namespace
}  // namespace kalvora
