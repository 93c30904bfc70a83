// Our players' locales write "," for ".", and a library in the process may switch to them at any
// time. The game must not notice.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "core/crypto_prefs.hpp"
#include "engine/storage/prefs.hpp"
#include "support/offer_test.hpp"

namespace kalvora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// Makes a locale that the build has generated the process's own, for C and C++ alike.
class ProcessLocale {
 public:
  explicit ProcessLocale(const char* name) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler disabler;  // The C library never frees its copy of LOCPATH.
#endif
    setenv("LOCPATH", KALVORA_LOCALES_FOLDER, 1);
    std::setlocale(LC_ALL, name);
    std::locale::global(std::locale(name));
  }

  ~ProcessLocale() {
    unsetenv("LOCPATH");
    std::locale::global(std::locale::classic());
  }
};

std::string OneAndAHalfInCAndCpp() {
  char printed[8];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  return (std::ostringstream() << printed << ' ' << 1.5).str();
}

class ProcessLocaleTest : public OfferTest, public testing::WithParamInterface<const char*> {
 protected:
  // Plays on the sandbox from a fresh start, and then from what that has saved. Gives every number
  // that was shown, stored or sent on the way.
  Lines Transcript() {
    const TemporaryFolder data;
    options.dataFolder = data.path();
    options.now = DriverOptions().now;
    UseSandbox(
        R"({"cloud": {"ad_new_flag_coin": "123456"}, "rewards": {"newcomerCoins": 123456}})");
    Lines lines;

    StartPlaying();
    Bot(game(), Bot::Style::random).Play(5);
    RewardItem_Newer().ShowVideoPop();
    game().Step(1);
    Record(lines);
    game().Tap(kOk);
    SecondsUntil([] { return IsShown("PremPopUPSuccess"); });
    game().Step(1);
    Record(lines);
    CryptoPrefs::SetFloat("share", 1234.5f);
    Prefs::SetFloat("share", 0.25f);
    Quit();

    StartPlaying();
    lines.push_back(CryptoPrefs::GetString("share"));
    lines.push_back(WriteJson(
        {CryptoPrefs::GetFloat("share"), Prefs::GetFloat("share"), ParseJson("12345.75")}));
    Record(lines);
    Quit();
    return lines;
  }

 private:
  // The rectangles stand for the numbers in the templates.
  void Record(Lines& lines) {
    for (const UiItem& item : ListInterface()) {
      const auto& [corner, size] = item.pixels;
      lines.push_back(WriteJson({item.path, corner.x, corner.y, size.x, size.y}));
      lines.push_back(item.text.value_or(""));
    }
    for (const FruitState& fruit : ReadBoardState().fruits) {
      lines.push_back(WriteJson({fruit.kind, fruit.position.x, fruit.position.y}));
    }
    lines.push_back(Prefs::GetString("AllFruitsStatus"));
    for (const HostCall& call : game().TakeCalls()) {
      lines.push_back(call.method + WriteJson(ArgumentsOf(call)));
    }
  }
};

TEST_P(ProcessLocaleTest, NumbersParseAndPrintTheSame) {
  const Lines expected = Transcript();
  EXPECT_THAT(expected, Contains("+123,456"));
  EXPECT_THAT(expected, Contains(HasSubstr("R$1.23")));
  EXPECT_THAT(expected, Contains("1234.5"));
  EXPECT_THAT(expected, Contains("[1234.5,0.25,12345.75]"));

  const ProcessLocale locale(GetParam());
  ASSERT_EQ(OneAndAHalfInCAndCpp(), "1,5 1,5");
  EXPECT_THAT(Transcript(), testing::ContainerEq(expected));
  EXPECT_EQ(OneAndAHalfInCAndCpp(), "1,5 1,5") << "the locale did not last";
}

INSTANTIATE_TEST_SUITE_P(DecimalComma, ProcessLocaleTest, testing::Values("pt_BR", "ru_RU"),
                         [](const auto& locale) { return locale.param; });

}  // namespace
}  // namespace kalvora
