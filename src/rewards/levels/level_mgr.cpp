/*
 * Counts the merges of the fruit that the current level asks for and reports the next level to the
 * server once there are enough. The report does not move the saved level: OnUserInfoRefresh does,
 * when a user info brings another value, and it then clears the count. The table must be read and
 * the badge created before a level is shown, because the methods that show it use both unchecked.
 * Level and count are in the save file, while the table, the badge and the wait flag belong to
 * this scene object.
 */
#include "rewards/levels/level_mgr.hpp"

#include <algorithm>

#include "board/fruit_manager.hpp"
#include "board/game_manager.hpp"
#include "core/game_data_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/strings.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/time/timer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/fruit_values.hpp"
#include "rewards/levels/save_file_level.hpp"
#include "rewards/offers/reward_mgr.hpp"
#include "rewards/server/server_coin_reward_mgr.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"
#include "sdk/analytics/finder_and_reyun_event.hpp"
#include "sdk/online/vantor_online_param.hpp"
#include "sdk/vantor_utils.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

// Must itself be a valid table, because ReadTable falls back on it without a further check, and
// the code after that relies on at least one row. Its ten rows are the levels 0 to 9.
constexpr VantorOnlineParam configLevelTable{
    "level_table", "{32:1,64:1,128:1,256:1,512:1,1024:1,2048:1,1024:10,1024:20,1024:30}"};
constexpr VantorOnlineParam upLevelWaitTime{"ul_w_t", "3"};

constexpr Vec2 kBadgePosition{140, 105};

struct Switch {
  bool isUse = true;
};

}  // namespace

bool& LevelMgr::isUse() { return AppState<Switch>().isUse; }

int LevelMgr::UpLevelWaitTime() {
  return VantorUtils::OnlineParametersIntByAppStart(upLevelWaitTime);
}

// The methods here that use the result do not test it for null. They run after ReadTable, which
// leaves no empty table behind.
const LevelData* LevelMgr::currentLevelData() const {
  if (IsHaveTables()) return &levelTable.datas[Level()];
  Log::Info("[LevelMgr] 没有lable");
  return nullptr;
}

// The table may have become shorter since the level was saved.
int LevelMgr::Level() const { return std::clamp(SaveFileLevel::CurrentLevel(), 0, RowCount() - 1); }

void LevelMgr::Bind(Binder& binder) {
  binder.Require("entranceTemplate", entranceTemplate);
  binder.Require("spriteFruits", spriteFruits);
  // ShowLevel uses the kind as an index into this list, so a shorter one would be read past its
  // end.
  if (std::ssize(spriteFruits) != kFruitKindCount) binder.Fail("needs a sprite for each kind");
}

void LevelMgr::Start() { StartRoutine(StartAtEndOfFrame()); }

// The order matters: OnUserInfoRefresh needs the table's row count and writes to the badge, and a
// listener could reach both as soon as it is added.
Routine LevelMgr::StartAtEndOfFrame() {
  co_await EndOfFrame{};
  if (!isUse()) co_return;
  ReadTable();
  CreateEntrance();
  OnUserInfoRefresh(ServerUserInoMgr::UserInfo());
  AddListener();
  OnLoadFinsh();  // After a restart of the round, its event does not come again.
}

void LevelMgr::ReadTable() {
  levelTable = LevelDataS(VantorUtils::OnlineParametersStringByAppStart(configLevelTable));
  if (IsHaveTables()) return;
  Log::Error("[LevelMgr] The level table is empty or malformed; the default takes its place");
  levelTable = LevelDataS(configLevelTable.DefaultValue);
}

void LevelMgr::CreateEntrance() {
  entrance =
      &Instantiate(*entranceTemplate, GameManager::Instance().m_MainUIManager->footerContent);
  entrance->transform().anchoredPosition = kBadgePosition;
  textNeedCompound = entrance->Find("imgCompound/textNeedCompound")->Get<Text>();
  textCurrentLevel = entrance->Find("imgLevel/textCurrentLevel")->Get<Text>();
  imgNextLevelNeedFruit = entrance->Find("imgFruit")->Get<Image>();
  // The switch outlasts a restart of the round, and does not tell the new badge.
  OnSwtichEarn(GameDataManager::Instance().OnlineEarningSwitch.value());
}

void LevelMgr::AddListener() {
  GameManager& game = GameManager::Instance();
  game.m_MainUIManager->OnLoadFinsh.Subscribe(this, &LevelMgr::OnLoadFinsh);
  // The event hands over a reference, but the handler takes a pointer, since the stored user info
  // may still be null when it is called directly.
  ServerUserInoMgr::EventOnRefresh().Subscribe(
      this, [this](const UseInfo& info) { OnUserInfoRefresh(&info); });
  game.m_FruitManager->OnCompoundFruit.Subscribe(this, &LevelMgr::OnCompoundFruit);
  GameDataManager::Instance().OnlineEarningSwitch.OnValueChanged.Subscribe(this,
                                                                           &LevelMgr::OnSwtichEarn);
}

void LevelMgr::OnLoadFinsh() {
  if (GameDataManager::Instance().loadFinish.value() != 1) {
    return Log::Info("[LevelMgr] level  OnLoadFinsh  还没加载完");
  }
  ReadTable();  // The online parameters may have arrived meanwhile.
  OnUserInfoRefresh(ServerUserInoMgr::UserInfo());
}

void LevelMgr::OnUserInfoRefresh(const UseInfo* info) {
  if (!info) return Log::Info("[LevelMgr] level  info==null      return");
  int level = std::max(info->level, 0);
  const int before = SaveFileLevel::CurrentLevel();
  if (level >= RowCount()) {
    Log::Error("[LevelMgr] The server's level {} is beyond the table's {} rows", level, RowCount());
    // Falls back to the last row and leaves the count alone. With ten rows, a server level of 12
    // becomes 9, and hearing 12 again does not wipe the progress made there.
    level = RowCount() - 1;
  } else if (level != before) {
    // The count belongs to one row, so a move up or down starts from zero, while a refresh with
    // the same level keeps it.
    SaveFileLevel::SetCurLevelCompoundedCount(0);
  }
  SaveFileLevel::SetCurrentLevel(level);
  ShowLevel();
  // Compared with the saved level, so a refresh that repeats it does not play the animation again.
  if (level > before) entrance->Get<Animator>()->Play("cheer");
}

void LevelMgr::OnSwtichEarn(bool on) { entrance->SetActive(on); }

void LevelMgr::OnCompoundFruit(FruitSeriesType type) {
  if (RewardMgr::isInGuide()) return Log::Info("[LevelMgr] 在新手引导里，不进行【level】检测");
  if (const int wanted = currentLevelData()->fruit; FruitValue(type) != wanted) {
    return Log::Info("[LevelMgr] A {} was made, and the level needs a {}", FruitValue(type),
                     wanted);
  }
  const int count = SaveFileLevel::CurLevelCompoundedCount();
  // A count of 0 during the wait means that the new level has arrived, and its merges do not count
  // yet. A count above 0 usually belongs to the level just finished, and goes on rising.
  if (isInWaitLevelUp && count <= 0) {
    return Log::Info("[LevelMgr] 刚升级{}s内，不给新等级加数", UpLevelWaitTime());
  }
  // Adding 1.0 makes the sum a double, so a count at the int's maximum stays there instead of
  // overflowing.
  SaveFileLevel::SetCurLevelCompoundedCount(SaturatingCast<int>(count + 1.0));
  CheckLevel();
}

// Reports again if the server has not answered. On a level that needs one 32, the first makes the
// count 1 and reports; if the level has not moved when the wait is over, the next 32 makes it 2
// and reports the same target.
void LevelMgr::CheckLevel() {
  ShowMergesLeft();
  if (isInWaitLevelUp) {
    return Log::Info("[LevelMgr] 刚升级{}s内，不允许连续升两级", UpLevelWaitTime());
  }
  if (MergesLeft() > 0) return;

  // On the last of ten rows the target is 10, which no row has. It is still sent, and
  // OnUserInfoRefresh would turn a 10 from the server back into 9.
  const int target = Level() + 1;
  if (target == RowCount()) Log::Error("[LevelMgr] Level {} is the table's last", target);
  SendToServer(target);
  OnUpLevel(target);
  isInWaitLevelUp = true;
  // Needs no handle, because CheckLevel returns before this line while the flag is set, so two of
  // these timers cannot overlap.
  Timer::After(static_cast<float>(UpLevelWaitTime()), {this, [this] { isInWaitLevelUp = false; }});
}

void LevelMgr::SendToServer(int level) {
  ServerCoinRewardMgr::Post(EnumEventIdCoinReward::level, "", 0, "", level, 0, "");
  FinderAndReyunEvent::Ins().Send("level_up", "from", std::to_string(level - 1), "to",
                                  std::to_string(level));
}

int LevelMgr::MergesLeft() const {
  const double needed = currentLevelData()->needTimes;
  // The difference is taken in double, so it cannot overflow. Merges beyond the goal show as 0: 1
  // needed and 2 made gives -1, which is raised to 0.
  return std::max(SaturatingCast<int>(needed - SaveFileLevel::CurLevelCompoundedCount()), 0);
}

void LevelMgr::ShowLevel() {
  // The optional can be read unchecked because LevelDataS keeps no table with a value that is not
  // a fruit's. A 32 is 2 << 4, so it takes the sprite at index 4.
  const FruitSeriesType kind = *FruitOfValue(currentLevelData()->fruit);
  imgNextLevelNeedFruit->SetSprite(spriteFruits[static_cast<int>(kind)]);
  const int shown = Level() + 1;
  // Players see levels from 1, and the last row has no number: row 0 is "Lv.1", and row 9 of ten
  // is "Max".
  textCurrentLevel->SetText(shown == RowCount() ? "Max" : fmt::format("Lv.{}", shown));
  ShowMergesLeft();
}

void LevelMgr::ShowMergesLeft() {
  textNeedCompound->SetText(std::to_string(MergesLeft()));
  // Hides the counter's parent node when one merge is enough, as the fruit's picture then says it
  // all.
  textNeedCompound->node().parent()->SetActive(currentLevelData()->needTimes != 1);
}

}  // namespace kalvora
