// The main screen around the board: the score, the durian count and the settings button, and the
// places where other features put their entrances. It also turns the end of the start-up's loading
// into one event, on which those features start.
#pragma once

#include "engine/base/event.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

class Button;
class Text;

class MainUIManager final : public Component {
 public:
  // Raised once per run of the App, when the loading screen has gone; not after a scene reload.
  Event<> OnLoadFinsh;

  // Parents for the entrances of other features; MainUI/MainUI.xml says what goes where.
  Ref<Node> header;
  Ref<Node> footer;
  Ref<Node> footerContent;

  // Where things fly to: the durian counter's picture, and the slot box's progress bar.
  Ref<Node> durian;
  Ref<Node> progressTrans;

  // The first-play guide's canvas.
  Ref<Node> tutorialCan;

  // Nodes whose components belong to higher folders; null where the template has no such node.
  Ref<Node> tutorial;          // TutorialControl
  Ref<Node> m_ExchangeMainUI;  // ExchangeMainUI
  Ref<Node> devPanel;          // DevPanelMainPlaying

 private:
  void Bind(Binder& binder) override;
  void Start() override;

  void OnValueChanged();
  void OnValueChangedBool();
  void LoadFinshOnChanged(int value);
  void SettingButtonOnClick();

  Ref<Text> scoreText;
  Ref<Text> maxFruitNumberText;
  Ref<Button> settingBtn;
  bool isShowedTutorial = false;
};

}  // namespace kalvora
