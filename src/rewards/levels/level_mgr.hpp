// The player's level. Each level asks for a fruit to be made a number of times. When that is done
// the game reports the next level to the server, and the level moves only when a user info comes
// back with it. A badge on the counter shows the level, the fruit and the merges left.
//
// Attributes: entranceTemplate (the badge); spriteFruits (one for each kind).
#pragma once

#include <vector>

#include "core/fruit_series_type.hpp"
#include "core/singleton.hpp"
#include "engine/base/event.hpp"
#include "rewards/levels/level_data.hpp"

namespace kalvora {

class Image;
class Sprite;
class Text;
struct Template;
struct UseInfo;

class LevelMgr final : public SceneSingleton<LevelMgr> {
 public:
  static bool& isUse();

  // Seconds after a level-up in which there is no second one.
  static int UpLevelWaitTime();

  bool IsHaveTables() const { return !levelTable.datas.empty(); }
  // Null until the table has been read.
  const LevelData* currentLevelData() const;

  // Raised with the level that has just been reported.
  Event<int> OnUpLevel;

 private:
  void Bind(Binder& binder) override;
  void Start() override;
  Routine StartAtEndOfFrame();

  void CreateEntrance();
  void AddListener();
  void ReadTable();
  int RowCount() const { return static_cast<int>(levelTable.datas.size()); }
  // The saved level, as a row that the table has.
  int Level() const;

  void OnLoadFinsh();
  void OnUserInfoRefresh(const UseInfo* info);
  void OnSwtichEarn(bool on);
  void OnCompoundFruit(FruitSeriesType type);

  void CheckLevel();
  static void SendToServer(int level);

  int MergesLeft() const;
  void ShowLevel();
  void ShowMergesLeft();

  const Template* entranceTemplate = nullptr;
  std::vector<const Sprite*> spriteFruits;
  Ref<Node> entrance;
  Ref<Text> textNeedCompound;
  Ref<Text> textCurrentLevel;
  Ref<Image> imgNextLevelNeedFruit;

  LevelDataS levelTable;
  bool isInWaitLevelUp = false;
};

}  // namespace kalvora
