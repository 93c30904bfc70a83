// A panel with a text that hides itself when its time is up.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace kalvora::W {

class CptToast final : public Component {
 public:
  // Long enough to count as staying until it is closed.
  static constexpr float kConstantSeconds = 999;

  // How long a text takes to read.
  static float ReadingSeconds(std::string_view text);

  // Shows it in front of its siblings for the template's time, or hides it.
  void SetActive(bool active);
  // Shows it for `hideTimer` seconds, or hides and, unless the template says otherwise, destroys
  // it.
  void SetActive(bool active, float hideTimer);

  void SetText(std::string_view text);

 private:
  // timerInterval, isDestory
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void ShowFor(float seconds);

  float timerInterval = 2;  // Seconds.
  float timer = 0;
  bool activeByMethord = false;  // Shown by SetActive, and not by activating its node.
  bool isDestory = true;
};

}  // namespace kalvora::W
