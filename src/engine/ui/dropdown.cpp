/*
 * Keeps option texts with an index into them, and builds the open list from templates each time.
 * Open adds one item per option, trims the list to its content and scrolls to the chosen item. An
 * item's toggle closes the list and goes on to SetValue, which updates the caption before it
 * raises the event. list_ doubles as the open flag.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/templates/binder.hpp"
#include "engine/templates/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace kalvora {
namespace {

constexpr int kListOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  value_ = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // The max comes last, so without options the index is 0 and not -1. Of three options, 7 becomes
  // 2.
  index = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  if (value_ == index) return;
  value_ = index;
  ShowCaption();
  onValueChanged(index);
}

Text& Dropdown::caption() const { return *caption_; }

bool Dropdown::IsOpen() const { return list_; }

void Dropdown::Open() {
  // Without options no item would be the chosen one, and the pointer that is dereferenced at the
  // end would stay null.
  if (IsOpen() || options_.empty() || !IsRunning()) return;
  list_ = &Instantiate(*listTemplate_, &node());
  list_->SetName("Dropdown List");
  list_->Add<Canvas>().SetOrder(kListOrder);
  Ref(list_->GetInChildren<Button>())->onClick.Subscribe(this, &Dropdown::Close);

  const Ref view = list_->GetInChildren<ScrollView>();
  const Node* chosen = nullptr;
  for (int index = 0; index < std::ssize(options_); ++index) {
    const Node& item = AddItem(index, view->content());
    if (index == value_) chosen = &item;
  }
  FitList(*view);
  view->Reveal(*chosen);
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::Bind(Binder& binder) {
  Selectable::Bind(binder);
  binder.Link("caption", caption_);
  binder.Require("list", listTemplate_);
  binder.Require("item", itemTemplate_);
  if (std::string options; binder.Read("options", options)) {
    for (const std::string_view option : Split(options, '|')) options_.emplace_back(option);
  }
  // Checked after the options are read, because their count is the limit. Without options even a
  // value of 0 fails.
  if (binder.Read("value", value_) && (value_ < 0 || value_ >= std::ssize(options_))) {
    binder.Fail("the value is none of the options");
  }
}

void Dropdown::OnCreate() { ShowCaption(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::ShowCaption() { caption_->SetText(options_.empty() ? "" : options_[value_]); }

Node& Dropdown::AddItem(int index, Node& parent) {
  Node& item = Instantiate(*itemTemplate_, &parent);
  Ref(item.GetInChildren<Text>())->SetText(options_[index]);
  const Ref toggle = item.GetInChildren<Toggle>();
  toggle->SetGroup(nullptr);
  toggle->SetOnWithoutNotify(index == value_);
  toggle->onValueChanged.Subscribe(this, [this, index] {
    Close();
    SetValue(index);
  });
  return item;
}

void Dropdown::FitList(const ScrollView& view) {
  // The sizes read below count the new items only once they are laid out. A viewport 300 high
  // around content of 180 then leaves 120 unused, which comes off the list; longer content takes
  // nothing off.
  LayOutNow(*list_);
  Transform& list = list_->transform();
  const Node& content = view.content();
  const float unused = content.parent()->transform().Size().y - content.transform().Size().y;
  list.sizeDelta.y -= std::max(unused, 0.0f);

  // A negative minimum reaches below the screen's lower edge. Mirroring turns an anchor of 0, a
  // pivot of 1 and a position of -4 into 1, 0 and 4.
  if (list.WorldRect().min.y >= 0) return;
  // No room below: mirror it to above.
  list.anchorMin.y = list.anchorMax.y = 1 - list.anchorMin.y;
  list.pivot.y = 1 - list.pivot.y;
  list.anchoredPosition.y = -list.anchoredPosition.y;
}

}  // namespace kalvora
