// The popup that covers the screen while the server works on a request. It goes when the reply's
// handler closes it, or when its time is up.
#pragma once

#include <string>

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class Text;

enum class EuWaitInterfaceType { coinReward, goods, slots };

class WaitServerReback final : public PopUpOf<WaitServerReback> {
 public:
  // Opens it through the popup manager, with the text that asks the player to wait.
  static void Open(EuWaitInterfaceType type, int closeDelaySeconds);
  // For the popup manager. Null if it is already open.
  static WaitServerReback* Show(EuWaitInterfaceType type, std::string info, int closeDelaySeconds);

  // Closes it only if it waits for that type.
  static void Close(EuWaitInterfaceType type);
  static void Close();

 private:
  void Bind(Binder& binder) override;
  void SetInit(EuWaitInterfaceType type, std::string info, int closeDelaySeconds);

  Ref<Text> textInfo;
  EuWaitInterfaceType interfaceType = EuWaitInterfaceType::coinReward;
};

}  // namespace kalvora
