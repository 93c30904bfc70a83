/*
 * Decides when a popup may open and publishes through Pop whether one is open. Show opens a
 * registered kind at once, or puts it in waitPop while a kind earlier in popOrder is open, noting
 * that one in waitClose. Popups report by name through UpdatePop, which keeps popName_ and, on
 * closing, removes the records in PopDic and waitClose. Once waitClose is empty, Update tries the
 * waiting requests again.
 */
#include "ui/popups/pop_manager.hpp"

#include <algorithm>

#include "sdk/ads/ad_mgr.hpp"
#include "sdk/views/native_ad.hpp"

namespace kalvora {
namespace {

constexpr PopType kKindsWithOwnOpener[] = {PopType::LuckTimeResult, PopType::WithdrawalPIX,
                                           PopType::WithdrawalTag, PopType::LuckTimePopUP};

template <class Range, class T>
bool Has(const Range& range, const T& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace

void PopManager::AddKind(PopType popType, Kind kind) {
  // Registering a kind again replaces its earlier entry.
  AppState<Kinds>().insert_or_assign(popType, std::move(kind));
}

void PopManager::DataWake() {
  // Popups that may open without hiding the native ad.
  nativePopName = {"GameOverPopUp", "SettingPopUPView", "VideoPopUP", "LuckTimeResult"};
  // Highest priority first.
  popOrder = {PopType::VideoPopUP, PopType::WithdrawTipPopUpView};
  specialPop.assign(std::begin(kKindsWithOwnOpener), std::end(kKindsWithOwnOpener));
}

void PopManager::DataStart() {
  // Opened and Closed set startPopValue too, so a popup that opened before this call keeps its
  // true.
  if (!std::exchange(startPopValue, true)) Pop.SetValue(false);
}

void PopManager::Show(PopType popType, const PopArguments& other) {
  if (Has(kKindsWithOwnOpener, popType)) {
    return Log::Error("弹窗:参数过于特殊，要用别的方法调用，并且暂时无法处理顺序问题");
  }
  const Kinds& kinds = AppState<Kinds>();
  const auto entry = kinds.find(popType);
  if (entry == kinds.end() || popType == PopType::PopADLoadingView) {
    return Log::Error("弹窗:此弹窗并未处理");
  }
  const Kind& kind = entry->second;
  // The reward popup takes a new offer while it is open.
  if (popType != PopType::VideoPopUP && kind.isOpen()) return;
  // Refused before anything is opened or queued. Surplus arguments pass.
  if (other.size() < kind.argumentCount) {
    return Log::Error("弹窗:{} (other==null||other.Length<{})", NameOf(popType),
                      kind.argumentCount);
  }
  // kind.show runs before ShowData, which therefore only records a popup that has already been
  // opened.
  if (BoolCanPop(popType, other)) ShowData(popType, kind.show(other));
}

bool PopManager::BoolCanPop(PopType popType, const PopArguments& other) {
  const PopType blocker = PriorityPop(popType);
  if (blocker == PopType::None) {
    Log::Info("弹窗:{} 弹窗可弹出，没有优先级更高的弹窗", NameOf(popType));
    return true;
  }
  if (!Has(waitClose, blocker)) waitClose.push_back(blocker);
  // The first request stays: a second one of the same kind, made while it waits, is dropped with
  // its arguments.
  waitPop.try_emplace(popType, PopOther{other});
  Log::Info("弹窗:{} 弹窗不可弹出，{} 优先级更高的弹窗暂未关闭", NameOf(popType), NameOf(blocker));
  return false;
}

PopType PopManager::PriorityPop(PopType popType) const {
  // Kinds outside popOrder are never held back. Of the two inside it, WithdrawTipPopUpView waits
  // while PopDic holds VideoPopUP, and VideoPopUP waits for nothing, as it stands first.
  if (!Has(popOrder, popType) || Has(specialPop, popType)) return PopType::None;
  for (const PopType higher : popOrder) {
    if (higher == popType) break;
    if (PopDic.contains(higher)) return higher;
  }
  return PopType::None;
}

void PopManager::ShowData(PopType popType, PopUp* popUp) {
  // VideoPopUP may be shown again with its record in place; try_emplace below then keeps the first
  // pointer.
  if (popType != PopType::VideoPopUP && PopDic.contains(popType)) {
    return Log::Error("弹窗:已弹出，ShowData PopDic.ContainsKey {}", NameOf(popType));
  }
  if (!popUp) return Log::Error("弹窗:ShowData {}popUp = null", NameOf(popType));
  // One that closed as it opened would leave a record that nothing removes.
  if (popUp->IsAlive()) PopDic.try_emplace(popType, popUp);
  // Reached only when there is a popup, so a request whose opening gave null stays in waitPop.
  waitPop.erase(popType);
}

void PopManager::Update() {
  if (!waitClose.empty() || waitPop.empty()) return;
  bool anyInOrder = false;
  // Walks popOrder and not waitPop, from which Show may erase. If one round opens a popup,
  // BoolCanPop holds back the lower ones in the rounds after it.
  for (const PopType popType : popOrder) {
    const auto waiting = waitPop.find(popType);
    if (waiting == waitPop.end()) continue;
    anyInOrder = true;
    Log::Info("弹窗:等待开启的弹窗中优先级最高的是：{} 准备弹出", NameOf(popType));
    // The arguments are copied, because ShowData erases the entry that holds them before Show
    // returns.
    Show(popType, PopArguments(waiting->second.other));
  }
  if (anyInOrder) return;
  Log::Error("弹窗:waitPop字典里不包含 order按顺序弹出的内容 ");
  for (const auto& [popType, request] : waitPop) Log::Error("弹窗:waitPop {}", NameOf(popType));
}

void PopManager::UpdatePop(bool pop, const std::string& name) {
  if (name.empty()) return Log::Error("弹窗:UpdatePop string.IsNullOrEmpty(name)");
  pop ? Opened(name) : Closed(name);
}

void PopManager::Opened(const std::string& name) {
  // A name is held once, however often it is reported, so a single Closed removes it.
  if (Has(popName_, name)) return;
  // The host draws the native ad above everything, so it would cover this popup.
  if (NativeAd::IsOnScreen() && !popName_.empty() && !Has(nativePopName, name)) {
    // popName_ does not hold the new name yet, so this happens only when another popup was open
    // before.
    if (AdMgr* ads = AdMgr::Ins()) ads->HideNativeAd();
  }
  popName_.push_back(name);
  Log::Info("弹窗:popName Add：{} count:{}", name, popName_.size());
  startPopValue = true;
  Pop.SetValue(true);
}

void PopManager::Closed(const std::string& name) {
  // This enumerator is spelled differently from the popup's name, so it is mapped by hand.
  CloseData(name == "WithdrawalReduceCoin" ? PopType::WitdthdrawalReduceCoin
                                           : GetType<PopType>(name));
  // An unknown name is only logged. If no popup is left, Pop is still set to false below.
  if (std::erase(popName_, name) == 0) Log::Info("弹窗:!popName.Contains(name):{}", name);
  Log::Info("弹窗:popName Remove：{} count:{}", name, popName_.size());
  if (!popName_.empty()) return;
  Log::Info("弹窗:所有界面都关闭了！");
  startPopValue = true;
  Pop.SetValue(false);
}

void PopManager::CloseData(PopType popType) {
  // Blockers get into waitClose only from PopDic, so a kind without a record here has nothing to
  // remove there.
  if (PopDic.erase(popType) == 0) {
    return Log::Info("弹窗:CloseData !PopDic.ContainsKey {}", NameOf(popType));
  }
  // When this empties waitClose, the next Update may open what was waiting.
  std::erase(waitClose, popType);
}

}  // namespace kalvora
