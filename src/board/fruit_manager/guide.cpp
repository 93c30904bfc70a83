// The first-play guide: a column of locked fruits, through which one drop runs up to a durian.
// While it lasts the board saves nothing and counts no merges, and no reward is offered.
#include "board/fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/guide/end_of_guide.hpp"
#include "board/guide/tutorial_control.hpp"
#include "board/ports.hpp"
#include "core/dev_config.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/templates/template.hpp"
#include "ui/main_screen/main_ui_manager.hpp"

namespace kalvora {
namespace {

constexpr char m_firstPresetFruitGuideStr[] = "firstPrefabricatedFruitGuide";
const std::string kGuideKey = std::string(kPersistedKeyPrefix) + m_firstPresetFruitGuideStr;
constexpr float kBrokenChainSeconds = 2;
constexpr float kHideTutorialSeconds = 1.5f;

}  // namespace

// With nothing stored the default is 1, so a first start counts as in the guide.
bool FruitManager::m_firstPresetFruitGuide() { return Prefs::GetInt(kGuideKey, 1) == 1; }

void FruitManager::SetFirstPresetFruitGuide(bool running) {
  Prefs::SetInt(kGuideKey, running);
  Log::Info("FruitManager:firstPrefabricatedFruitGuide value:{} int:{:d}", running, running);
}

// Either a fruit record or a coin is enough to count as an old player.
bool FruitManager::IsNewPlayer() {
  const GameDataManager& hub = GameDataManager::Instance();
  return hub.maxFruitNumber.value() <= 0 && hub.coinNumber.value() <= 0;
}

void FruitManager::LoadFinshOnChanged(int loadFinish) {
  if (loadFinish != 1) return;
  const bool inGuide = FirstGuide();
  MarkGuideRunning(inGuide);
  if (!inGuide && DevConfig::Ins().useBlocksLayout) CreateBlocksLayout();
}

bool FruitManager::FirstGuide() {
  // A guide still marked as open holds only for a new player. For others this clears the mark,
  // which is why it is read again below.
  if (m_firstPresetFruitGuide()) SetFirstPresetFruitGuide(IsNewPlayer());
  if (!m_firstPresetFruitGuide()) return false;
  PlaceLayout(ResPathDefine::GUIDE_FRUIT_PATH);
  return true;
}

void FruitManager::CreateBlocksLayout() { PlaceLayout(ResPathDefine::BLOCKS_LAYOUT_PATH); }

// A layout's fruits have no merge callback: they merge only when one of the board's touches them.
void FruitManager::PlaceLayout(const char* templatePath) {
  const Template* layout = LoadTemplate(templatePath);
  if (!layout || !m_SpawnFruitPosTrans) return;
  for (Node* child : Instantiate(*layout, m_SpawnFruitPosTrans).Children()) {
    // Children that are switched off or carry no fruit are passed over.
    Fruit* fruit = child->IsActive() ? child->Get<Fruit>() : nullptr;
    if (!fruit) continue;
    // Numbered from the same counter as the spawned fruits, so that the ids do not clash.
    fruit->id = ++spawnTime;
    Release(*fruit);
    m_FruitList.Add(fruit);
  }
}

// Runs for a merge within the guide. A frozen parent means that the chain is still in the column,
// so the new fruit is frozen in turn; otherwise the chain has broken and the guide is ended at
// once.
void FruitManager::ContinueGuide(Fruit& merged, bool parentWasFrozen) {
  GameDataManager::Instance().isShowReward = false;
  if (parentWasFrozen) {
    merged.OnFreeze();
  } else {
    Log::Error("FruitManager:理论上必定有一个是freeze的，没有的话，是出现BUG，并且不连续了");
    FixFirstGuideFinishBug();
  }
  // Each merge restarts the wait. If 2 s pass without another, AvoidFirstGuideBug ends the guide,
  // so a chain that stalls does not leave the column locked.
  avoidFirstGuideBug_routine.Stop();
  avoidFirstGuideBug_routine = m_Host->StartRoutine(AvoidFirstGuideBug());
}

Routine FruitManager::AvoidFirstGuideBug() {
  co_await Seconds{kBrokenChainSeconds};
  FixFirstGuideFinishBug();
}

// Frees what is left of the column, so that play can go on with it, and closes the guide. It may
// also run after a durian has closed the guide; the rewards are then not let in a second time.
void FruitManager::FixFirstGuideFinishBug() {
  for (Fruit* fruit : m_FruitList) {
    if (!fruit || !fruit->IsFrozen() || fruit->FruitType() == kDurian) continue;
    Log::Error("FruitManager:初始预制水果未被合成！fruit:{} id:{}", NameOf(fruit->FruitType()),
               fruit->id);
    fruit->Unfreeze();
  }
  // No durian has ended the guide, so no flight will let the rewards back in.
  if (m_firstPresetFruitGuide()) LetRewardsIn();
  // Cleared last, since the check above still needs the old value.
  SetFirstPresetFruitGuide(false);
}

void FruitManager::StartHidingTutorial() {
  // Called on every held frame as well as at the drop, so a hiding already under way must not be
  // started again.
  if (hideTutorialRoutine.IsRunning() || !m_MainUIManager->tutorialCan->IsActive()) return;
  hideTutorialRoutine = m_Host->StartRoutine(HideTutorial());
}

Routine FruitManager::HideTutorial() {
  if (const Node* hint = m_MainUIManager->tutorial) hint->Get<TutorialControl>()->Hide();
  // The canvas stays on for 1.5 s after Hide is called; switching it off at once would cut short
  // whatever Hide shows.
  co_await Seconds{kHideTutorialSeconds};
  m_MainUIManager->tutorialCan->SetActive(false);
}

}  // namespace kalvora
