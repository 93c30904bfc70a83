// The chest on the counter. Its bar shows how far the player's merges have come from the last slot
// threshold to the next; when it is full, the slots spin. The bar then stays empty until a user
// info brings a higher threshold.
#pragma once

#include "core/singleton.hpp"
#include "engine/base/event.hpp"

namespace kalvora {

class Animator;
class Button;
class Image;
struct Template;

class SlotBoxMgr final : public SceneSingleton<SlotBoxMgr> {
 public:
  static constexpr bool isUse = true;

  // Where the chest takes off from, in screen space.
  static Vec2 PostPosition();
  Vec2 PosBtnEntrance() const;

  // Shows the progress, and opens the slot reward popup if the stretch is complete.
  void OnSlotProgressChange();
  // In test mode, where no server raises the threshold.
  void UpdateProgressMax();

 private:
  void Bind(Binder& binder) override;
  void Start() override;

  Routine SetUp();
  void CreateEntrance(Node& parent);
  void AddListener(Event<>& loadFinished);
  void OnChangeEarnState(bool on);
  void OnLoadFinsh();

  const Template* entranceTemplate = nullptr;
  Ref<Node> entrance;
  Ref<Button> btnEntrance;
  Ref<Image> m_chestSlider;
  Ref<Animator> chestMotion;
};

}  // namespace kalvora
