// What the chest popup and the three-reel popup have in common: each asks the server for one spin,
// waits a limited time for the reply, and hands the prize to the result popup. The reply belongs
// to the popup that asked, so no spin can show the prize of another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/timer.hpp"
#include "rewards/slots/slots_data.hpp"
#include "ui/popups/pop_up.hpp"

namespace kalvora::PopUpUI {

template <class T>
class SlotSpinPopUp : public PopUpOf<T> {
 public:
  // Seconds.
  static int maxWaitTime();

  // Takes the server's reply. A bad one closes the popup with a network error.
  void StopItemLuck(const std::string& json);
  // Gives up waiting for the reply.
  void ForceClose();
  void OnOK();

  Action s_callback;  // Run by OnOK.

 protected:
  // Sends the request with that scene tag, reports the spin and starts waiting.
  void Spin(std::string_view scene);
  // Called once, when `m_jsonData` has been set.
  virtual void OnReply() = 0;
  void CloseWithResult();

  PushSlotType m_Type = PushSlotType::slots;
  std::optional<SlotsData> m_jsonData;

 private:
  void Fail(std::string_view json);

  Timer froceCloseOnError;
};

}  // namespace kalvora::PopUpUI
