// Shows short messages over the game, one at a time: each new toast removes the one on screen.
#pragma once

#include <string_view>

#include "core/singleton.hpp"

namespace kalvora {

struct Template;
namespace W {
class CptToast;
}

class ToastMgr final : public SceneSingleton<ToastMgr> {
 public:
  // For as long as the text takes to read.
  void SetOpen(std::string_view noticeStr);
  void SetOpen(std::string_view noticeStr, float seconds);
  // Until it is closed, as good as.
  void SetOpen_Constant(std::string_view noticeStr);
  void SetClose();

 private:
  // toast: the template of a toast.
  void Bind(Binder& binder) override;

  const Template* toast_ = nullptr;
  Ref<W::CptToast> panel;
};

}  // namespace kalvora
