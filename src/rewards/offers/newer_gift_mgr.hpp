// The settings of the newcomer gift, the first reward that a new player sees.
#pragma once

#include <string>

#include "core/singleton.hpp"

namespace kalvora {

class NewerGiftMgr final : public SceneSingleton<NewerGiftMgr> {
 public:
  static bool IsUse();
  // The coins that the gift promises.
  static int MaxCoin();

  // Whether the offer needs no video. Only the first time that it is asked can it say yes.
  static bool IsFirstFree();

  // True until the first offer has been made.
  static bool prefsFirstVideo();
  static void SetPrefsFirstVideo(bool value);

  // A sample reply to the gift's request.
  static std::string EditorJson();
};

}  // namespace kalvora
