// The board itself: the held fruit, the pile, and all that follows from a merge. GameManager makes
// a new one on every scene load. Each of its jobs has a source file in board/fruit_manager/, named
// in the headings below.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "board/fruits/fruit.hpp"
#include "core/fruit_series_type.hpp"
#include "core/util/h_list.hpp"
#include "engine/base/event.hpp"
#include "engine/base/math.hpp"
#include "engine/time/routine.hpp"

namespace kalvora {

class AudioManager;
class Camera;
class EffectManager;
class MainUIManager;
class Node;
class ScoreManager;
class SpecialFruitManager;
struct Template;

class FruitManager final : public Object {
 public:
  struct Collaborators {
    Component& host;  // Runs the board's routines, which so end with the scene.
    EffectManager& effects;
    AudioManager& audio;
    ScoreManager& score;
    MainUIManager& mainUI;
    SpecialFruitManager& specialFruits;
  };

  // Every fruit on the board, the held one too, in the order of their making.
  H_List<Ref<Fruit>> m_FruitList;
  // The held fruit. After the drop it stays this one until the next is made.
  Ref<Fruit> m_CurFruit;

  // Raised for every fruit that a merge makes, with its kind.
  Event<FruitSeriesType> OnCompoundFruit;
  // Raised a short while after a merge outside the guide: the moment for a merge reward.
  Event<> EventOnCompounded;

  // lifecycle.cpp

  void Init(Node& world, const Collaborators& collaborators);
  void Destroy();
  // Pause and resume. Pauses do not nest: one resume ends them all.
  void StopAll();
  void StartAll();
  bool IsPaused() const { return stop; }
  static bool PopUp();

  // spawning.cpp

  // Makes a released fruit at a world position, without counting it as one that the player got.
  Fruit* PlaceFruit(FruitSeriesType kind, Vec2 position);
  void DestroyFruit(Fruit& fruit);
  // For developers: these replace the held fruit.
  void ReCreateFruit(FruitSeriesType kind);
  void CreateRandomFruit();
  void CreateNextFruit();
  // While the switch is on, every new held fruit is of the last kind.
  static bool& isCreateFixedFruit();
  static FruitSeriesType& lastFruitType();

  // aiming.cpp

  void UpdateFruitOperation();
  // The held fruit until it is dropped; null from then until the next one.
  Fruit* HeldFruit() const;
  static bool RayUI();

  // picking.cpp

  FruitSeriesType GetFruitType();

  // merging.cpp

  // Bursts the top of the pile, to make room after a revive.
  void ClearTopOfPile();

  // combo.cpp

  // A "+n" at a world position, and a footprint that runs from there to the slot box.
  void ComboOverEffect(Vec2 position, int comboTimes);

  // saving.cpp

  // Before a restart: forgets the saved board, and this board saves no more.
  void ClearDiskFruits();

  // reward_trigger.cpp

  // Whether the merge-reward interval has passed since the timed box's last offer.
  static bool RewardInterTimeReady();

  // interstitials.cpp

  void OnGameOver();

  // guide.cpp

  // Whether the first-play guide is running or still to come.
  static bool m_firstPresetFruitGuide();

 private:
  bool stop = false;
};

}  // namespace kalvora
