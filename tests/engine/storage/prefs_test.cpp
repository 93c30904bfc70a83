/*
 * Checks what a player's preferences survive: a quit, a kill between frames, a full disk, and a
 * store that is damaged or laid out differently. The tests write through the static Prefs, let a
 * finished frame commit the values, and then replace the App to read them back from disk. The
 * platform's dataFolder decides which store the next App opens, and notices gathers what the
 * player is told. Tests that tamper with the file first reset app, so that no open store is
 * changed beneath it.
 */
#include "engine/storage/prefs.hpp"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public EngineTest {
 protected:
  // Goes on with the files as they are at this moment, as the next start after a kill would.
  void RestartAfterKill() {
    // The copy is taken before Restart, so a save made while the old App shuts down cannot be in
    // it.
    const fs::path survivor = platform.dataFolder.string() + "+";
    fs::copy(platform.dataFolder, survivor);
    platform.dataFolder = survivor;
    Restart();
  }

  // What a second game says as it tries to open the folder.
  std::string ComplaintAbout(const fs::path& dataFolder) {
    std::string complaint;
    // The exception is caught inside the thread, because one that left it would end the whole
    // process. Joining at once makes complaint safe to read afterwards; it stays empty if the
    // second App opens without trouble.
    std::thread([&] {
      try {
        App second({.device = &device, .dataFolder = dataFolder});
      } catch (const std::runtime_error& error) {
        complaint = error.what();
      }
    }).join();
    return complaint;
  }
};

TEST_F(PrefsTest, KeepsEachTypeAcrossAQuit) {
  // The length is spelt out because a plain literal would end at the zero byte: 5 ASCII bytes, 9
  // for three Thai letters, the zero and the exclamation mark make 16.
  const std::string text("it's ไทย\0!", 16);
  Prefs::SetInt("int", -5);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("text", text);
  Prefs::SetInt("gone", 1);
  // This frame commits "gone", so the deletion below has to remove a stored value. No frame
  // follows it, which leaves the saving to the quit.
  RunFrames();
  Prefs::DeleteKey("gone");
  Restart();

  EXPECT_EQ(Prefs::GetInt("int"), -5);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  EXPECT_EQ(Prefs::GetString("text"), text);
  // A value stored as a float is not converted for GetInt, which answers with the caller's
  // default.
  EXPECT_EQ(Prefs::GetInt("float", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, AKillLeavesWhatTheLastFinishedFrameWrote) {
  Prefs::SetInt("count", 1);
  RunFrames();
  Prefs::SetInt("count", 2);
  RestartAfterKill();
  EXPECT_EQ(Prefs::GetInt("count"), 1);
}

TEST_F(PrefsTest, AFailedCommitIsToldOnceAndTriedAgain) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to zero; with the hard limit kept, the process may raise it again.
  const rlimit fullDisk{0, usual.rlim_max};
  // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
  // write fails with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Prefs::SetInt("count", 3);
  RunFrames(5);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot save")));
  // Nothing is set again here: the 3 is still pending from the failed frames, and the first frame
  // with room writes it.
  RunFrames();
  RestartAfterKill();
  EXPECT_EQ(Prefs::GetInt("count"), 3);
}

TEST_F(PrefsTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
  const fs::path store = platform.dataFolder / "preferences.db";
  for (const char* rubbish :
       {"first rubbish, longer than a header", "second rubbish, just as long"}) {
    // The second round finds the name ".damaged" taken by the first, so its rubbish must go to
    // ".damaged2".
    app.reset();
    std::ofstream(store) << rubbish;
    Restart();
  }
  EXPECT_THAT(notices, ElementsAre(HasSubstr("starts fresh"), HasSubstr("starts fresh")));
  EXPECT_THAT(ReadFile(store.string() + ".damaged").value(), HasSubstr("first"));
  EXPECT_THAT(ReadFile(store.string() + ".damaged2").value(), HasSubstr("second"));

  Prefs::SetInt("fresh", 1);
  Restart();
  EXPECT_TRUE(Prefs::HasKey("fresh"));
}

TEST_F(PrefsTest, AStoreOfAnotherLayoutIsMovedAsideLikeADamagedOne) {
  const fs::path store = platform.dataFolder / "preferences.db";
  // Each entry is the SQL for a readable database in which the name preferences means something
  // else: other columns, no key, a view, or an index on another table.
  const std::vector<std::vector<const char*>> kLayouts = {
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, val)",
       "INSERT INTO preferences VALUES ('old', 1)"},
      {"CREATE TABLE preferences (name TEXT PRIMARY KEY, value) WITHOUT ROWID",
       "INSERT INTO preferences VALUES ('old', 1)"},
      // Without its key, every save would only add rows.
      {"CREATE TABLE preferences (key TEXT, value)", "INSERT INTO preferences VALUES ('old', 1)"},
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value, kind) WITHOUT ROWID",
       "INSERT INTO preferences VALUES ('old', 1, 'int')"},
      {"CREATE VIEW preferences AS SELECT 'old' AS key, 1 AS value"},
      {"CREATE TABLE settings (key TEXT PRIMARY KEY, value)",
       "INSERT INTO settings VALUES ('old', 1)", "CREATE INDEX preferences ON settings (key)"},
  };
  for (const auto& layout : kLayouts) {
    app.reset();
    // An empty folder for each layout makes sure that the ".damaged" file found below comes from
    // this round.
    fs::remove_all(platform.dataFolder);
    fs::create_directories(platform.dataFolder);
    WriteDatabase(store, layout);
    notices.clear();
    Restart();

    EXPECT_THAT(notices, ElementsAre(HasSubstr("starts fresh"))) << layout.front();
    EXPECT_TRUE(fs::exists(store.string() + ".damaged")) << layout.front();
    EXPECT_FALSE(Prefs::HasKey("old")) << layout.front();
    Prefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1) << layout.front();
    // Still one notice after the second restart, so the replacement store is accepted as it is.
    EXPECT_EQ(notices.size(), 1u) << layout.front();
  }
}

TEST_F(PrefsTest, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  Restart();  // The store now exists, and this App has only read it.
  EXPECT_THAT(ComplaintAbout(platform.dataFolder), HasSubstr("another game"));
  // The path leads through a regular file, so no folder can be created there, whatever the user's
  // permissions.
  EXPECT_THAT(ComplaintAbout(platform.dataFolder / "preferences.db/below"),
              HasSubstr("cannot write"));
}

}  // namespace
}  // namespace kalvora
