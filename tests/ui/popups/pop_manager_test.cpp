/*
 * Stub popups are registered with the real PopManager, which opens them from small templates
 * written by the fixture. The tests then compare the manager's list of names, its open flag and
 * the stubs' stored arguments after popups are shown, closed, refused or lost with their scene. A
 * subscription records each notice of the flag in `flags`, so repeated notices of the same value
 * count too.
 */
#include "ui/popups/pop_manager.hpp"

#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stand-ins with the names of the real classes, which is how the manager knows their kinds.
template <class T>
struct Stub : PopUpOf<T> {
  static T* Show(int argument) {
    // Opens the template named after the class; the argument is copied into the callback, which
    // stores it in the popup.
    return Stub::Open(TypeName(typeid(T)), [=](T& popup) { popup.argument = argument; });
  }

  int argument = 0;
};
struct VideoPopUP : Stub<VideoPopUP> {};
struct WithdrawTipPopUpView : Stub<WithdrawTipPopUpView> {};
struct WithdrawalReduceCoin : Stub<WithdrawalReduceCoin> {};

class PopManagerTest : public EngineTest {
 protected:
  PopManagerTest() {
    Add<VideoPopUP>(PopType::VideoPopUP);
    Add<WithdrawTipPopUpView>(PopType::WithdrawTipPopUpView);
    Add<WithdrawalReduceCoin>(PopType::WitdthdrawalReduceCoin);
    manager.DataWake();
    manager.Pop.OnValueChanged.Subscribe(&listener, [this](bool open) { flags.push_back(open); });
  }

  template <class T>
  void Add(PopType type) {
    const std::string name = TypeName(typeid(T));
    // For VideoPopUP this gives a node of that name holding a VideoPopUP component, which is how
    // Stub::Open can find it.
    WriteResource(name + ".xml", fmt::format("<node name='{0}'><{0}/></node>", name));
    PopManager::Register<T>(type);
  }

  std::vector<bool> flags;
  Object listener;
  PopManager& manager = PopManager::Ins();
};

TEST_F(PopManagerTest, TheFlagHoldsUntilTheLastPopupCloses) {
  manager.Show(PopType::WitdthdrawalReduceCoin, {1});
  // Refused because this kind is already open: the name is listed once and the argument stays 1.
  manager.Show(PopType::WitdthdrawalReduceCoin, {2});
  manager.Show(PopType::VideoPopUP, {3});
  EXPECT_THAT(manager.popName(), ElementsAre("WithdrawalReduceCoin", "VideoPopUP"));
  EXPECT_EQ(WithdrawalReduceCoin::instance()->argument, 1);

  WithdrawalReduceCoin::instance()->OnClose();
  // Two popups opened, so two notices of true. Closing the first sends none, as the other is still
  // open.
  EXPECT_THAT(flags, ElementsAre(true, true));
  VideoPopUP::instance()->OnClose();
  EXPECT_THAT(flags, ElementsAre(true, true, false));

  // Once closed, a kind can be shown again without an error.
  manager.Show(PopType::WitdthdrawalReduceCoin, {4});
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PopManagerTest, TheTipWaitsForTheRewardPopupWithItsFirstArguments) {
  manager.Show(PopType::VideoPopUP, {0});
  manager.Show(PopType::WithdrawTipPopUpView, {1});
  // The second request does not replace the waiting one, so the tip later opens with 1.
  manager.Show(PopType::WithdrawTipPopUpView, {2});
  // Several frames, to show that the tip waits for the close and is not merely a frame late.
  RunFrames(3);
  EXPECT_FALSE(WithdrawTipPopUpView::BoolPop());

  VideoPopUP::instance()->OnClose();
  RunFrames();
  ASSERT_TRUE(WithdrawTipPopUpView::BoolPop());
  EXPECT_EQ(WithdrawTipPopUpView::instance()->argument, 1);
}

TEST_F(PopManagerTest, RefusalsOnlyLog) {
  // The four requests match the four errors in order: two kinds that are not handled, one that
  // needs a method of its own, and one shown without arguments. None of them touches the flag.
  manager.Show(PopType::None);
  manager.Show(static_cast<PopType>(99));
  manager.Show(PopType::LuckTimeResult);
  manager.Show(PopType::VideoPopUP);
  EXPECT_THAT(errors, ElementsAre("弹窗:此弹窗并未处理", "弹窗:此弹窗并未处理",
                                  "弹窗:参数过于特殊，要用别的方法调用，并且暂时无法处理顺序问题",
                                  "弹窗:VideoPopUP (other==null||other.Length<1)"));
  EXPECT_THAT(flags, IsEmpty());
}

TEST_F(PopManagerTest, APopupReopenedInOneFrameOutlivesTheOldOne) {
  manager.Show(PopType::VideoPopUP, {1});
  // Taken before the close, because instance() refers to the new popup after the second Show.
  VideoPopUP& old = *VideoPopUP::instance();
  old.OnClose();
  manager.Show(PopType::VideoPopUP, {2});
  // A late second close of the old popup must not take the new one's name off the list, although
  // both share it.
  old.OnClose();
  RunFrames();
  EXPECT_THAT(manager.popName(), ElementsAre("VideoPopUP"));
  EXPECT_EQ(VideoPopUP::instance()->argument, 2);
}

TEST_F(PopManagerTest, ASceneLoadTakesItsPopupsOutOfTheBooks) {
  manager.Show(PopType::VideoPopUP, {1});
  // The popup goes with its scene without OnClose being called, so the manager has to notice the
  // loss itself.
  Scene::Load("Empty");
  RunFrames();
  EXPECT_FALSE(manager.Pop.value());

  manager.Show(PopType::WithdrawTipPopUpView, {1});
  // The tip opens at once, with no frame run, which shows that the lost reward popup no longer
  // holds it back.
  EXPECT_THAT(manager.popName(), ElementsAre("WithdrawTipPopUpView"));
}

}  // namespace
}  // namespace kalvora
