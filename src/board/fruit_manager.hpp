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

  const H_List<Ref<Fruit>>& M_FruitList() const { return m_FruitList; }
  Fruit* CurFruit() const { return m_CurFruit; }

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
  Fruit& PlaceFruit(FruitSeriesType kind, Vec2 position);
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
  // lifecycle.cpp
  void MeasureScene(Node& world);
  void Subscribe();
  void PopOnValueChanged();
  void WithdrawalMainPopOnValueChanged(bool open);

  Ref<Component> m_Host;
  Ref<EffectManager> m_EffectManager;
  Ref<AudioManager> m_AudioManager;
  Ref<ScoreManager> m_ScoreManager;
  Ref<MainUIManager> m_MainUIManager;
  Ref<SpecialFruitManager> m_SpecialFruitManager;
  Ref<Node> m_SpawnFruitPosTrans;  // The parent of every fruit.
  Ref<Camera> m_MainCamera;
  // The world x of the screen's two sides.
  float m_FruitXLeftLimitValue = 0;
  float m_FruitXRightLimitValue = 0;
  bool stop = false;

  // spawning.cpp
  void LoadFruitTemplates();
  void StartSpawn();
  Routine SpawnRandomFruit();
  Fruit& CreateFruit(bool isLoadDisk, FruitSeriesType kind, Vec2 position);
  Fruit& SpawnFruit(FruitSeriesType kind, FruitSpecialType special, Vec2 position,
                    bool isCompound = false);
  void Release(Fruit& fruit) const;
  void ApplyTierScale(Fruit& fruit) const;
  void ScaleOnChanged();
  Vec2 SpawnPoint() const;

  std::array<std::string, kFruitKindCount> m_FuritTemplateList;  // Their paths, by kind.
  std::array<float, kFruitKindCount> fruitScaleStart{};
  RoutineHandle spawnRandomFruitRoutine;  // Empty while a popup holds a pending spawn back.
  int spawnTime = 0;                      // Fruits made by this board, which numbers them.
  bool m_IsCanSpawn = false;              // No spawn is pending.
  bool m_IsFalled = false;                // The held fruit has been dropped.

  // aiming.cpp
  void UpdateCurFuritPos();
  Vec2 ClampFruitPos(Vec2 position) const;
  void OnPointerReleased();
  void Drop();

  bool checkFall = false;  // This touch may drop the held fruit.

  // picking.cpp
  // Whether the guide's first fruit has been given.
  static bool m_firstGuideSpwanFruit();
  static void SetFirstGuideSpwanFruit(bool given);
  static FruitSeriesType DrawFruitType();

  // merging.cpp
  void OnCompoundAction(std::shared_ptr<FruitGroup> group);
  Routine OnCompound();
  void CompoundHandle(const FruitGroup& group);
  int CountLiveMembers(const FruitGroup& group);
  void CompoundPair(Fruit& first, Fruit& second, int liveMembers);
  void CompoundEffect(Vec2 position, FruitSeriesType kind);
  void CompoundAudio(FruitSeriesType newKind);
  static void CompoundVibration();
  void CompoundScore(FruitSeriesType oldKind);

  std::deque<std::shared_ptr<FruitGroup>> fruitsListQueue;
  RoutineHandle compoundRoutine;
  double lastCompoundTime = 0;  // In real seconds.

  // combo.cpp
  void CompoundCombo(Fruit& fruit, Vec2 position);
  Routine FlowerWord(Ref<Fruit> fruit, int times);

  RoutineHandle comboRoutine;
  int combo = 0;  // Merges in the open window; 0 while it is closed.

  // durian.cpp
  void BigFly(Fruit& fruit);
  void CollectDurian(Fruit& durian, bool firstFruitGuideEleven_11);
  Routine PostDurian(bool firstFruitGuideEleven_11);

  int durianCount = 0;  // Collected, and not yet posted.

  // saving.cpp
  static std::string AllFruitsStatus();
  static void SetAllFruitsStatus(const std::string& text);
  void OnFruitListChange() { OnSaveFruitList(); }
  void OnFruitPositionChanged() { OnSaveFruitList(); }
  void OnFruitListClear() { SetAllFruitsStatus(""); }
  void OnSaveFruitList();
  bool IsSaved(const Fruit& fruit) const;
  void LoadDiskFruits();
  // From the screen's sides and top to the floor.
  Rect BoardArea() const;

  bool m_IsSaving = false;  // From the end of the restoring until a restart.

  // reward_trigger.cpp
  static int& compoundTimes();
  bool Reward();
  Routine CompoundXRewardDelayTime();

  bool inDelayTime = false;

  // interstitials.cpp
  void Inter(int liveMembers, FruitSeriesType newKind);
  void ClickNoThanksTimeOnValueChanged(int declined);
  void ShowInterstitial(const std::string& place);

  // guide.cpp
  static void SetFirstPresetFruitGuide(bool running);
  static bool IsNewPlayer();
  void LoadFinshOnChanged(int loadFinish);
  bool FirstGuide();
  void CreateBlocksLayout();
  void PlaceLayout(const char* templatePath);
  void ContinueGuide(Fruit& merged, bool parentWasFrozen);
  Routine AvoidFirstGuideBug();
  void FixFirstGuideFinishBug();
  void StartHidingTutorial();
  Routine HideTutorial();

  RoutineHandle avoidFirstGuideBug_routine;
  RoutineHandle hideTutorialRoutine;
};

}  // namespace kalvora
