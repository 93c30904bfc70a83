#include "ui/texts/locale_mgr.hpp"

#include "core/util/u_debug.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"

namespace kalvora::LocaleMgr {

std::string GetTranslation(std::string_view key) {
  const std::string& text = Localization::Translate(key);
  if (text.empty()) Log::Error("There is no term {}", key);
  U_Debug::LogGreen(text);
  return text;
}

}  // namespace kalvora::LocaleMgr
