#include "ui/popups/pop_up.hpp"

#include "engine/base/log.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void PopUp::OnCreate() { Report("OnCreate", true); }

void PopUp::OnShow() { Report("OnShow", true); }

void PopUp::OnHide() {
  Report("OnHide", false);
  node().SetActive(false);
}

void PopUp::OnClose() {
  // A second close must not take a newer popup of the same class out of the books.
  if (!IsAlive()) return;
  Report("OnClose", false);
  node().Destroy();
}

// Not in OnDestroy: by the end of the frame a new popup of the same class may have registered.
void PopUp::OnDisable() {
  if (registered_ && !IsAlive()) Report("OnDestroy", false);
}

void PopUp::LogAlreadyOpen() const { Log::Info("{} 弹窗已弹出", node().name()); }

void PopUp::LogRefusal(const std::string& className) {
  Log::Info("已经弹出 {} 了，不再弹出", className);
}

void PopUp::Report(std::string_view step, bool open) {
  const std::string name = TypeName(typeid(*this));
  Log::Info("{} {}", name, step);
  registered_ = open;
  if (open || PopManager::BoolInstance()) PopManager::Ins().UpdatePop(open, name);
}

}  // namespace kalvora
