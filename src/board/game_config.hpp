// The board's timings and distances, and the names by which it finds its nodes and templates.
#pragma once

namespace kalvora {

namespace GameConfig {
constexpr float JUDGE_GAME_OVER_TIME_LENGHT = 3.0f;          // Seconds over the line.
constexpr float JUDGE_GAME_OVER_WARNING_TIME_LENGHT = 0.5f;  // Seconds near it.
constexpr float GAME_OVER_WARNING_LINE_DISTANCE = 1.5f;      // World units.
constexpr int COMPOUND_FRUIT_BASE_SCORE = 1;
}  // namespace GameConfig

// In seconds.
namespace KalvoraConfig {
constexpr float FRUIT_SPAWN_INTERVAL_TIME = 0.8f;     // From a drop to the next held fruit.
constexpr float FRUIT_COMPOUND_INTERVAL_TIME = 0.2f;  // Between two queued merges.
constexpr float WAIT_COMPOUND_TIME = 0.05f;           // From a contact to its merge.
}  // namespace KalvoraConfig

namespace ScenePathDefine {
constexpr char WORLD_PATH[] = "World";
constexpr char UI_PATH[] = "UI";
// The rest are children of the world.
constexpr char BORDERLINE_DOWN_PATH[] = "BorderLine_Down";
constexpr char BORDERLINE_LEFT_PATH[] = "BorderLine_Left";
constexpr char BORDERLINE_RIGHT_PATH[] = "BorderLine_Right";
constexpr char AIM_LINE_PATH[] = "AimLine";
constexpr char WARNING_LINE_PATH[] = "Warningline";
constexpr char SPAWN_FRUIT_POS_TRANS_PATH[] = "SpawnFruitPos";
constexpr char Main_Camera_TRANS_PATH[] = "Main Camera";
}  // namespace ScenePathDefine

namespace ResPathDefine {
constexpr char FRUITS_TEMPLATE_BASE_PATH[] = "Templates/Fruits/";
constexpr char EFFECT_TEMPLATE_PATH[] = "Templates/Effect";
constexpr char GUIDE_FRUIT_PATH[] = "Templates/GuideFruit";
constexpr char BLOCKS_LAYOUT_PATH[] = "Templates/comboFruits_dev";
}  // namespace ResPathDefine

}  // namespace kalvora
