/*
 * Answers, for each new fruit, whether it carries a fragment, and keeps the counts behind that
 * answer. A stored flag governs the first fragment of all. Later ones depend on a launch-wide flag
 * and on this board's pause, fruit count and number of fragments present. Granting one updates all
 * of these and starts the next pause.
 */
#include "board/fruits/special_fruit_manager.hpp"

#include "board/online_counts.hpp"
#include "board/ports.hpp"
#include "core/persisted_value.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/storage/prefs.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {
namespace {

constexpr int firstSpawnFruitSpecialTime = 8;  // Fruits before the first fragment.
constexpr char m_firstSpecialFruitStr[] = "m_firstSpecialFruit";
const std::string kFirstFragmentKey = std::string(kPersistedKeyPrefix) + m_firstSpecialFruitStr;

struct FragmentHistory {
  bool m_first = true;  // None has been given since the launch.
};

// Drawn anew for each question, so the number of fruits to wait for is not fixed in advance.
int RandomNum() {
  const int min = OnlineCount(StaticOnlineParams::specialFruitInterMinNum);
  const int number = Random().Range(min, OnlineCount(StaticOnlineParams::specialFruitInterMaxNum));
  Log::Info("SpecialFruitManager: RandomNum:{}", number);
  return number;
}

// The first fragment of an installation.
bool TakeFirstFragment() {
  if (ExchangeSpawnCount() < firstSpawnFruitSpecialTime) return false;
  Prefs::SetInt(kFirstFragmentKey, 0);
  Log::Info("m_firstSpecialFruit value:false int:0");
  return true;
}

}  // namespace

// The pause after the last fragment went with the last board, so this one waits it out anew.
void SpecialFruitManager::Init() {
  if (!AppState<FragmentHistory>().m_first) SpecialFruitInter();
}

FruitSpecialType SpecialFruitManager::GetSpecialType(bool isMergeResult) {
  ++m_interNum;
  // IsFragmentDue has to come last: it may spend the stored first-fragment flag, which must not
  // happen for a merge result or while the exchange is closed. Such fruits still count in
  // m_interNum.
  if (!IsExchangeOpen() || isMergeResult || !IsFragmentDue()) return FruitSpecialType::nomal;
  AddSenceNum();
  return FruitSpecialType::Fragment;
}

bool SpecialFruitManager::IsFragmentDue() {
  // A missing key reads as 1, meaning the first fragment is still to come. Until it is given, the
  // pause and the random count play no part.
  if (Prefs::GetInt(kFirstFragmentKey, 1) == 1) return TakeFirstFragment();

  const bool first = AppState<FragmentHistory>().m_first;
  if (m_interTime && HasRoomAfterEnoughFruits()) return true;
  // The first fragment since a launch has no earlier one to pause after, so it needs only the
  // fruits and the room.
  if (first && HasRoomAfterEnoughFruits()) return true;
  Log::Info("SpecialFruitManager: m_interTime:{} m_interNum:{} m_senceNum:{} m_first:{}",
            m_interTime, m_interNum, m_senceNum, first);
  return false;
}

bool SpecialFruitManager::HasRoomAfterEnoughFruits() const {
  // The current fruit is already counted, and the comparison is strict: a draw of 5 is met from
  // the sixth fruit on.
  return RandomNum() < m_interNum &&
         m_senceNum < OnlineCount(StaticOnlineParams::specialFruitSceneNum);
}

void SpecialFruitManager::AddSenceNum() {
  AppState<FragmentHistory>().m_first = false;
  ++m_senceNum;
  SetM_interNum(0);
  SpecialFruitInter();
}

void SpecialFruitManager::SpecialFruitInter() {
  m_interTime = false;
  Timer::After(static_cast<float>(OnlineCount(StaticOnlineParams::specialFruitTimeInter)),
               {this, [this] { m_interTime = true; }});
}

void SpecialFruitManager::DecreaseSenceNum() {
  ForgetFragment();
  PopManager::Ins().Show(PopType::ExChangeVideo, {Action{}, Action{}, Action{}});
}

}  // namespace kalvora
