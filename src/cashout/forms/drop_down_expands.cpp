#include "cashout/forms/drop_down_expands.hpp"

#include "engine/base/log.hpp"

namespace kalvora {

void DropDownExpands::Start() {
  if (node().name() != "Dropdown List") return;
  DropImage = node().parent()->Find("DropImage");
  SetExpands(true);
}

void DropDownExpands::OnDestroy() {
  if (isExpands_) SetExpands(false);
}

void DropDownExpands::SetExpands(bool expands) {
  isExpands_ = expands;
  Log::Info("{}", expands ? "展开了" : "收起了");
  // The arrow is gone when the whole form closes over an open list.
  if (DropImage) DropImage->transform().localScale = {1, expands ? -1.0f : 1.0f};
}

}  // namespace kalvora
