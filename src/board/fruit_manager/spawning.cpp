// Making and removing fruits, and the wait for the next held one.
#include "board/fruit_manager.hpp"
#include "board/fruits/special_fruit_manager.hpp"
#include "board/game_config.hpp"
#include "board/game_manager.hpp"
#include "board/ports.hpp"
#include "core/game_data_manager.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {
namespace {

// While `on` is set, CreateFruit makes each fruit of this kind, whatever kind it was asked for.
// While it is off, CreateFruit records the latest kind here, so switching it on without choosing a
// kind repeats the last fruit.
struct FixedFruit {
  bool on = false;
  FruitSeriesType kind = FruitSeriesType::One_1;
};

std::string TemplatePath(FruitSeriesType kind) {
  return ResPathDefine::FRUITS_TEMPLATE_BASE_PATH + std::string(NameOf(kind));
}

// The live list in the log: "[id kind, ...]", formatted only when the line is heard.
struct FruitListText {
  // A reference, not a copy: use the object only within the log call that creates it.
  const H_List<Ref<Fruit>>& fruits;
};

}  // namespace
}  // namespace kalvora

// The specialization has to stand outside kalvora, in a namespace that encloses fmt. The base
// class supplies parse().
template <>
struct fmt::formatter<kalvora::FruitListText> : fmt::formatter<std::string_view> {
  auto format(const kalvora::FruitListText& text, format_context& context) const {
    auto out = fmt::format_to(context.out(), "[");
    for (bool first = true; const kalvora::Fruit* fruit : text.fruits) {
      if (!std::exchange(first, false)) out = fmt::format_to(out, ", ");
      out = fruit ? fmt::format_to(out, "{} {}", fruit->id, kalvora::NameOf(fruit->FruitType()))
                  : fmt::format_to(out, "null");
    }
    return fmt::format_to(out, "]");
  }
};

namespace kalvora {
namespace {

// The largest kind of the round chooses the weights of the next fruits.
void RaiseLargestKind(FruitSeriesType kind) {
  // A reference into the hub, where DrawFruitType looks up the row of weights by this kind. It
  // only rises here; a smaller or equal kind changes nothing.
  FruitSeriesType& largest = GameDataManager::Instance().maxFruitType;
  if (kind <= largest) return;
  largest = kind;
  Log::Info("FruitManager:最大水果类型：{}", NameOf(kind));
}

}  // namespace

bool& FruitManager::isCreateFixedFruit() { return AppState<FixedFruit>().on; }

FruitSeriesType& FruitManager::lastFruitType() { return AppState<FixedFruit>().kind; }

Vec2 FruitManager::SpawnPoint() const { return m_SpawnFruitPosTrans->transform().Position(); }

// Both tables are indexed by kind number, and a missing template is logged without stopping the
// others. LoadDiskFruits needs the first scale to work out how many fruits fit.
void FruitManager::LoadFruitTemplates() {
  for (int number = 0; number < kFruitKindCount; ++number) {
    const auto kind = static_cast<FruitSeriesType>(number);
    Log::Info("{}", NameOf(kind));
    const std::string& path = m_FuritTemplateList[number] = TemplatePath(kind);
    if (const Template* source = LoadTemplate(path)) {
      fruitScaleStart[number] = RootScale(*source).x;
    } else {
      Log::Error("FruitManager: there is no template {}", path);
    }
  }
}

// This does not stop a spawn that is already waiting, so PopOnValueChanged and ClearTopOfPile
// first make sure that there is none.
void FruitManager::StartSpawn() {
  if (m_Host) spawnRandomFruitRoutine = m_Host->StartRoutine(SpawnRandomFruit());
}

Routine FruitManager::SpawnRandomFruit() {
  m_IsCanSpawn = false;
  co_await Seconds{KalvoraConfig::FRUIT_SPAWN_INTERVAL_TIME};
  // Asked after the wait, since the round may have ended in the meantime.
  if (GameManager::Instance().GameOver()) co_return;
  CreateFruit(/*isLoadDisk=*/false, GetFruitType(), SpawnPoint());
  m_IsFalled = false;
  m_IsCanSpawn = true;
}

Fruit& FruitManager::CreateFruit(bool isLoadDisk, FruitSeriesType kind, Vec2 position) {
  if (isCreateFixedFruit()) kind = lastFruitType();
  lastFruitType() = kind;
  // The saved board holds only kind, id and position, so the special type of a restored fruit is
  // asked for anew.
  const FruitSpecialType special = m_SpecialFruitManager->GetSpecialType(/*isMergeResult=*/false);
  Log::Info("FruitManager:初始生成的 掉落水果：{} SpecialType:{}", NameOf(kind), NameOf(special));

  Fruit& fruit = SpawnFruit(kind, special, position);
  if (isLoadDisk) {
    Release(fruit);
    // IsSaved leaves out unsettled fruits. Without this mark, a save made before the restored
    // fruit touches anything would lose it.
    fruit.MarkSettled();
  } else {
    m_CurFruit = &fruit;
  }
  // Restored fruits count too, and GetFruitType takes the fixed opening by this number. With an
  // opening of 5 kinds and a count that starts at 0, 3 restored fruits leave its last 2 for the
  // player.
  ++GameDataManager::Instance().spawnFruitTime;
  if (IsExchangeOpen()) CountExchangeSpawn();
  return fruit;
}

// Held, restored, merged and placed fruits are all made here. Without Release a fruit stays static
// and without collisions, as Fruit::Init leaves it, which is how the held one hangs.
Fruit& FruitManager::SpawnFruit(FruitSeriesType kind, FruitSpecialType special, Vec2 position,
                                bool isCompound) {
  const std::string& path = m_FuritTemplateList.at(KindNumber(kind));
  Fruit& fruit = *Instantiate(path, m_SpawnFruitPosTrans).Get<Fruit>();
  fruit.Init({this, &FruitManager::OnCompoundAction}, special);
  if (isCompound) {
    Release(fruit);
    fruit.MarkSettled();  // It takes its parents' place in the saved board.
    if (!m_firstPresetFruitGuide()) RaiseLargestKind(kind);
  }
  // Position, scale and id are set before the fruit joins the list, because joining can save the
  // board, and IsSaved judges a fruit by its position.
  fruit.transform().SetPosition(position);
  ApplyTierScale(fruit);
  fruit.id = ++spawnTime;
  m_FruitList.Add(&fruit);
  Log::Info("SpawnFruit m_FruitList: {}", FruitListText{m_FruitList});
  return fruit;
}

// Goes past CreateFruit, so the fruit is not the held one, is not counted and ignores the fixed
// kind. It is not marked as settled either and enters the saved board only after its first
// contact.
Fruit& FruitManager::PlaceFruit(FruitSeriesType kind, Vec2 position) {
  Fruit& fruit = SpawnFruit(kind, FruitSpecialType::nomal, position);
  Release(fruit);
  return fruit;
}

// On a paused board it waits with the others: it would fall through them.
void FruitManager::Release(Fruit& fruit) const {
  // Fall() is needed on a paused board as well: it sets the flag by which StartAll picks the
  // fruits to set moving again.
  fruit.Fall();
  if (stop) fruit.DisableFruit();
}

void FruitManager::DestroyFruit(Fruit& fruit) {
  if (fruit.M_FruitSpecialType() == FruitSpecialType::Fragment) {
    if (m_SpecialFruitManager->M_senceNum() > 0) {
      m_SpecialFruitManager->DecreaseSenceNum();
    } else {
      Log::Error("FruitManager:if(m_SpecialFruitManager.M_senceNum<0)");
    }
  }
  // Taken off the list before the node goes, so that whatever reacts to the change does not meet a
  // destroyed fruit.
  m_FruitList.Remove(&fruit);
  Log::Info("FruitManager:destroy id:{}  {}", fruit.id, NameOf(fruit.FruitType()));
  fruit.node().Destroy();
}

// Starts from the template's scale and not from the current one, so repeated calls do not build
// up. A template scale of 0.8 gives 1.0 at tier scale 1.25, and 1.2 once the tier scale becomes
// 1.5.
void FruitManager::ApplyTierScale(Fruit& fruit) const {
  const float scale = fruitScaleStart.at(KindNumber(fruit.FruitType())) *
                      GameDataManager::Instance().GetFruitScale();
  fruit.transform().localScale = {scale, scale};
}

void FruitManager::ScaleOnChanged() {
  Log::Info("FruitManager:ScaleOnChanged()!!!!");
  for (Fruit* fruit : m_FruitList) {
    if (fruit) ApplyTierScale(*fruit);
  }
}

void FruitManager::ReCreateFruit(FruitSeriesType kind) {
  // During the wait for a spawn, a fruit made here would soon be joined by a second held one.
  if (!m_IsCanSpawn) return Log::Error("正在有球生成中，不能销毁");
  if (m_CurFruit) DestroyFruit(*m_CurFruit);
  GetFruitType();  // The replaced fruit still uses up its draw.
  CreateFruit(/*isLoadDisk=*/false, kind, SpawnPoint());
}

void FruitManager::CreateRandomFruit() {
  ReCreateFruit(static_cast<FruitSeriesType>(Random().Range(0, KindNumber(kDurian))));
}

void FruitManager::CreateNextFruit() { ReCreateFruit(GetFruitType()); }

}  // namespace kalvora
