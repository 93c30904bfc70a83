// A choice of one text out of several. A click opens the list: a child named "Dropdown List", made
// from a template, which is destroyed again by a choice or by a click beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/ui/selectable.hpp"

namespace kalvora {

class ScrollView;
class Text;
struct Template;

class Dropdown : public Selectable, public ClickHandler {
 public:
  // Raised by every change of the value, the player's or the code's.
  Event<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  // Chooses the first, without notice.
  void SetOptions(std::vector<std::string> options);

  int value() const { return value_; }
  // Kept within the options.
  void SetValue(int index);

  // Shows the chosen option.
  Text& caption() const;

  bool IsOpen() const;
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  // options (separated by "|"), value; link: caption. `list` is a template with a ScrollView and a
  // Button named blocker; `item` is one with a Toggle and a Text.
  void Bind(Binder& binder) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ShowCaption();
  Node& AddItem(int index, Node& parent);
  void FitList(const ScrollView& view);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> caption_;
  const Template* listTemplate_ = nullptr;
  const Template* itemTemplate_ = nullptr;
  Ref<Node> list_;
};

}  // namespace kalvora
