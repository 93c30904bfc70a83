// One past cash-out: when, how much, and how it went, in colour and as a picture.
#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Button;
class Image;
class Text;
class TextExpand;

class HistoryItem final : public Component {
 public:
  // `des` is the status in words, and `remark` why a failed cash-out failed.
  void SetData(const std::string& time, const std::string& coin, const std::string& des,
               const std::string& remark, int status_int);

  const std::string& remark() const { return remark_; }
  // Where the history's bubble points for this row, in screen space.
  Vec2 DetailPosition() const;

  void BtnShowDetail();

 private:
  void Bind(Binder& binder) override;
  void OnCreate() override;

  Ref<Text> DesText;   // The time.
  Ref<Text> DesText1;  // The amount.
  Ref<Text> DesText2;  // The status.
  Ref<Button> statusButton;
  Ref<TextExpand> textExpand;  // Underlines the status.
  Ref<Image> statusIcon;
  Ref<Button> btnShowDetail;

  std::string remark_;
};

}  // namespace kalvora
