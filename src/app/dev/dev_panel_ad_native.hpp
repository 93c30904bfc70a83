// Stands in for the native ad, below the card of the popup that carries it. AdMgr closes it.
#pragma once

#include "ui/popups/pop_up.hpp"

namespace kalvora {

class DevPanel_AdNative final : public PopUpOf<DevPanel_AdNative> {
 public:
  static constexpr char pathUI[] = "ADPanel/devPanel_AdNative";

  static DevPanel_AdNative* Show() { return Open(pathUI); }
};

}  // namespace kalvora
