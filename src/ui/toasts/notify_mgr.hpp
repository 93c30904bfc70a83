// Shows short messages in the scene's one notice panel, which it reuses.
#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

namespace W {
class CptToast;
}

class NotifyMgr final : public SceneSingleton<NotifyMgr> {
 public:
  // For as long as the text takes to read.
  void SetOpen(std::string_view noticeStr);
  void SetOpen(std::string_view noticeStr, float seconds);
  // Until it is closed, as good as.
  void SetOpen_Constant(std::string_view noticeStr);
  void SetLoadAdFail();
  void SetClose();

 private:
  void Bind(Binder& binder) override;

  Ref<W::CptToast> noticeUI;
};

}  // namespace kalvora
