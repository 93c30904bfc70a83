// Opens popups by kind and keeps the books on them. It refuses a second copy, holds a popup back
// behind one of higher priority, and keeps the flag `Pop`, on which the board pauses.
//
// The popup classes live in higher folders, which register them here.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/persisted_value.hpp"
#include "core/singleton.hpp"
#include "ui/popups/pop_type.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora {

struct WithDrawalGoodsData;
enum class OpenPixType;

namespace PopUpUI {
enum class PushSlotType;
}

// The arguments of a request, each of exactly the type that the class's Show takes:
// `Show(PopType::GameOverPopUp, {Action{this, &GameManager::SetIsover}})`.
using PopArguments = std::vector<std::any>;

class PopManager : public Vantor::VantorSingleComponent<PopManager> {
 public:
  // True while any popup is open.
  DataBool Pop{"Pop"};
  // True while the main cash-out popup is open, which sets and clears it.
  DataBool withdrawalMainPop{"withdrawalMainPop"};

  // Makes T the class of a kind, and lets templates use it. Its static Show says which arguments
  // the kind takes; where that is overloaded or takes others, pass the function to open it with.
  template <class T, class Result, class... Args>
  static void Register(PopType popType, Result* (*show)(Args...)) {
    RegisterComponents<T>();
    AddKind(popType, {&T::BoolPop, sizeof...(Args), [show](const PopArguments& other) -> PopUp* {
                        return Apply(show, other, std::index_sequence_for<Args...>());
                      }});
  }

  template <class T>
  static void Register(PopType popType) {
    Register<T>(popType, &T::Show);
  }

  void Show(PopType popType, const PopArguments& other = {});

  // Kinds with openers of their own, which pass the priority check by. Each is defined beside its
  // class, as a call of ShowDirectly.
  void ShowLuckTimePopUP(PopUpUI::PushSlotType type);
  void ShowSlotReward(PopUpUI::PushSlotType type);
  void ShowLuckTimeResult(bool success, int result, int number, Action _callback,
                          const std::string& text);
  void ShowLuckTimeResult(bool success, const std::string& sceneText, int result, int number,
                          Action _callback, const std::string& text);
  void ShowWithdrawalPIX(const std::string& json, OpenPixType type,
                         const WithDrawalGoodsData* goodsData);
  void ShowWithdrawalTag(const WithDrawalGoodsData& goodsdata, int countt, int factoryIndex);

  // Defined beside the two overlays.
  void HidePopLoadingView();
  void HidePopadLoadingView();

  // The class names of the open popups, oldest first.
  const std::vector<std::string>& popName() const { return popName_; }

  // Fills the priority tables.
  void DataWake();
  // Clears a `Pop` left over from an earlier run, unless a popup has registered already.
  void DataStart();

  // For PopUp only.
  void UpdatePop(bool pop, const std::string& name);

  // The value of that name, or else an error line and the first value.
  template <NamedEnum T>
  static T GetType(std::string_view strType) {
    const auto value = ParseEnum<T>(strType);
    if (!value) Log::Error("弹窗:{} strType 无法转换为 对应 enum ", strType);
    return value.value_or(T{});
  }

 private:
  struct Kind {
    bool (*isOpen)();
    std::size_t argumentCount;
    std::function<PopUp*(const PopArguments&)> show;
  };
  using Kinds = std::map<PopType, Kind>;

  // A request that is held back.
  struct PopOther {
    PopArguments other;
  };

  static void AddKind(PopType popType, Kind kind);

  // A value of another type is taken as absent.
  template <class T>
  static T Argument(const std::any& value) {
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    Log::Error("A popup's argument is no {}", TypeName(typeid(T)));
    return T{};
  }

  template <class Result, class... Args, std::size_t... Index>
  static Result* Apply(Result* (*show)(Args...), [[maybe_unused]] const PopArguments& other,
                       std::index_sequence<Index...>) {
    return show(Argument<std::remove_cvref_t<Args>>(other[Index])...);
  }

  // The body of the openers above.
  template <class T, class... Args>
  void ShowDirectly(PopType popType, Args&&... args) {
    if (!T::BoolPop()) ShowData(popType, T::Show(std::forward<Args>(args)...));
  }

  void Update() override;
  bool BoolCanPop(PopType popType, const PopArguments& other);
  PopType PriorityPop(PopType popType) const;
  void ShowData(PopType popType, PopUp* popUp);
  void CloseData(PopType popType);
  void Opened(const std::string& name);
  void Closed(const std::string& name);

  std::map<PopType, Ref<PopUp>> PopDic;
  bool startPopValue = false;
  std::vector<std::string> popName_;
  std::vector<std::string> nativePopName;  // The popups that carry the native ad.
  std::vector<PopType> popOrder;           // Highest priority first.
  std::vector<PopType> specialPop;         // Never held back.
  std::map<PopType, PopOther> waitPop;
  std::vector<PopType> waitClose;  // The open kinds that hold requests back.
};

}  // namespace kalvora
