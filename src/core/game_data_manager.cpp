/*
 * Runs the shared state from start-up to the end of a round. GameDataWake settles the earning
 * switch and the language, and GameDataStart then resets the round, fills the tables that are
 * still empty and begins to watch the durian count. From there a change of the count or of the
 * tables leads to MaxFruitNumberOnChanged, which picks the tier and raises ScaleChanged.
 * GetWeightDic and GetFruitScale look up whatever tier was picked last, so they depend on that
 * having happened.
 */
#include "core/game_data_manager.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/data_user.hpp"
#include "core/dev_config.hpp"
#include "core/ports.hpp"
#include "engine/app/application.hpp"
#include "engine/app/system_language.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/time/time.hpp"

namespace kalvora {
namespace {

constexpr char FruitWeightJsonName[] = "FruitWeight";
constexpr char FruitJsonName[] = "FruitJson";

// By the device's language. The platform's languages that the game does not translate get English;
// a language that the platform does not know at all, Malay among them, is taken for Malay.
constexpr std::pair<std::string_view, std::string_view> kInterfaceLanguages[] = {
    {"Indonesian", "Indon"},   {"Portuguese", "Brazilian Portuguese"}, {"Russian", "Russian"},
    {"Thai", "Thai language"}, {"Vietnamese", "Vietnamese"},           {kUnknownLanguage, "Malay"}};

std::string_view InterfaceLanguageFor(std::string_view deviceLanguage) {
  for (const auto& [device, language] : kInterfaceLanguages) {
    if (device == deviceLanguage) return language;
  }
  return "English";
}

template <class Table>
using TableParser = std::optional<Table> (*)(std::string_view);

// A text that holds no tier never replaces the table.
template <class Table>
void ReplaceTable(Table& table, std::string_view json, TableParser<Table> parse) {
  // An empty text means that there is no table to take, as when BuiltInTable finds no resource, so
  // it is passed over without an error.
  if (json.empty()) return;
  std::optional<Table> parsed = parse(json);
  if (!parsed) return Log::Error("解析出错！json:{}", json);
  if (parsed->empty()) return;
  Log::Info("{} ({} tiers in place of {})", json, parsed->size(), table.size());
  table = std::move(*parsed);
}

std::string BuiltInTable(const std::string& name) {
  return Resources::Read(name + ".json").value_or("");
}

}  // namespace

GameDataManager::GameDataManager() : currAdSingleTemp(NewHostSdk()) {}

void GameDataManager::GameDataWake() {
  // The exchange sets the flag and returns its old value, so a second call stops here.
  if (std::exchange(awake, true)) return;
  // With no time saved yet, the chest's clock starts now; a time from an earlier session is kept.
  if (mainUIChestLastTriggerTime.value().empty()) {
    mainUIChestLastTriggerTime.SetValue(std::to_string(Time::UnixSeconds()));
  }
  if (DevConfig::Ins().forceCloseEarn) {
    Log::Error("强制非网赚");
    OnlineEarningSwitch.SetValue(false);
  } else {
    // The switch is set anew at each start, so an off state saved in an earlier session does not
    // last by itself; the refusal has to count again.
    OnlineEarningSwitch.SetValue(true);
    if (DataUser::IsForceDontShowEarn()) OnlineEarningSwitch.SetValue(false);
  }
  SetLanguage();
}

void GameDataManager::GameDataStart() {
  if (std::exchange(set_json, true)) return;
  StartPopupData();
  score.SetValue(0);
  ResetRoundCounters();
  SetLanguage();
  // A table that UpdateJson has already filled from the host is kept, and the built-in one is not
  // read.
  if (fruitWeightDic.empty()) {
    Log::Info("读取本地的fruitWeightDic");
    ReplaceTable(fruitWeightDic, BuiltInTable(FruitWeightJsonName), ParseFruitWeightTable);
  }
  if (fruitScaleDic.empty()) {
    Log::Info("读取本地的fruitScaleDic");
    ReplaceTable(fruitScaleDic, BuiltInTable(FruitJsonName), ParseFruitScaleTable);
  }
  maxFruitNumber.OnValueChanged.Subscribe(this, &GameDataManager::MaxFruitNumberOnChanged);
  // Picks the tier for the count as it stands now, which may have been saved earlier; the
  // subscription above serves later changes.
  ResetFruitWeightAndScale();
}

void GameDataManager::UpdateJson() {
  Log::Info("更新服务器的json");
  ReplaceTable(fruitWeightDic, HostFruitWeights(*currAdSingleTemp), ParseFruitWeightTable);
  ReplaceTable(fruitScaleDic, HostFruitScales(*currAdSingleTemp), ParseFruitScaleTable);
  // New tables can have other tiers while the count stays the same, so the tier has to be picked
  // again here.
  ResetFruitWeightAndScale();
}

void GameDataManager::UpdatePR(const std::string& cash, std::string_view goodsCash) {
  Log::Info("UpdatePR: PRNumber ={} goodsCash ={}", cash, goodsCash);
  PRNumberStr.SetValue(cash);

  const auto balance = ParseNumber<float>(cash);
  if (!balance) Log::Error("cash  当前货币金额 转换失败！");
  PRNumber.SetValue(balance.value_or(0));

  const auto price = ParseNumber<float>(goodsCash);
  if (!price) Log::Error("M_UseInfoData.goods.cash 提现所需货币金额 转换失败！{}", goodsCash);
  // Worked out from the texts, before either is rounded to a float, so that what is missing of a
  // large balance keeps its cents.
  const auto exact = [](std::string_view text) { return ParseNumber<double>(text).value_or(0); };
  // A balance of 12.50 against a price of 20 leaves 7.5. The result goes below 0 once the balance
  // exceeds the price. A text that failed as a float above counts as 0 here as well, which keeps
  // this figure in line with PRNumber.
  const double missing = (price ? exact(goodsCash) : 0) - (balance ? exact(cash) : 0);
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  // Converting a double beyond the range of float is undefined, so the difference is clamped
  // first.
  GetAnotherPR.SetValue(static_cast<float>(std::clamp(missing, -kFloatMax, kFloatMax)));
}

const FruitWeightRows* GameDataManager::GetWeightDic() const {
  const auto tier = fruitWeightDic.find(weightDurianNum);
  // The pointer leads into the table itself, so it must not be kept across an UpdateJson, which
  // may replace the table.
  if (tier != fruitWeightDic.end()) return &tier->second;
  Log::Error("! fruitWeightDic.ContainsKey(durianNum)");
  return nullptr;
}

float GameDataManager::GetFruitScale() const {
  Log::Info("GetFruitScale:weightDurianNum:{}", weightDurianNum);
  // The lookup needs an exact key. If the weight table picks tier 5 and the scale table has only 0
  // and 10, the fruits get scale 1.
  const auto tier = fruitScaleDic.find(weightDurianNum);
  if (tier != fruitScaleDic.end()) return tier->second;
  Log::Error("! fruitScaleDic.ContainsKey(durianNum)");
  return 1;
}

void GameDataManager::GameOver() {
  if (score.value() > highestScore.value()) highestScore.SetValue(score.value());
  ResetRoundCounters();
}

void GameDataManager::SetLanguage() {
  const std::string_view deviceLanguage = LanguageName(Application::DeviceLanguage());
  Log::Info("systemLanguage{}", deviceLanguage);
  Localization::SetLanguage(InterfaceLanguageFor(deviceLanguage));
}

// A round cut short by the hub's end still counts towards the best score.
void GameDataManager::OnDestroy() { GameOver(); }

void GameDataManager::ResetRoundCounters() {
  spawnFruitTime = 0;
  maxFruitType = FruitSeriesType::One_1;
}

// The tiers are the weight table's keys; the scale table's play no part.
void GameDataManager::ResetFruitWeightAndScale() {
  if (fruitWeightDic.empty()) Log::Error("durianNumList.Count < 1");
  for (const auto& tier : fruitWeightDic) Log::Info("weightDurianNumList 排序后： {}", tier.first);
  MaxFruitNumberOnChanged(maxFruitNumber.value());
}

// The smallest tier that is not below the count, or the largest once the count has passed them all.
void GameDataManager::MaxFruitNumberOnChanged(int count) {
  weightDurianNum = 0;
  if (fruitWeightDic.empty()) return Log::Error("weightDurianNum == 0");
  // With tiers 0, 5 and 10, a count of 3 or 5 gives 5, and a count of 12 gives 10.
  const auto tier = fruitWeightDic.lower_bound(count);
  weightDurianNum = tier != fruitWeightDic.end() ? tier->first : fruitWeightDic.rbegin()->first;
  Log::Info("weightDurianNum set:{}", weightDurianNum);
  // Raised after the tier is set, so that a listener asking for the scale gets the new one. With
  // an empty weight table it is not raised at all.
  ScaleChanged();
}

}  // namespace kalvora
