/*
 * Checks the path, file and folder helpers on real files in a temporary project folder, and the
 * lookup of assets by folder and name. Write() lays out a small tree, a helper acts on it, and the
 * test then inspects both the disk and the recorded errors. Listing skips hidden and .meta files
 * unless asked for them. The deleting helpers get the closest look: what they refuse, what they
 * leave in place and how they treat links.
 */
#include "core/util/u_files.hpp"

#include <fstream>

#include "core/util/u_assets.hpp"
#include "support/engine_test.hpp"

namespace kalvora::W::U_Files {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public EngineTest {
 protected:
  std::string At(std::string_view name) const { return folder.path() / name; }

  // Each file holds its own name.
  void Write(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
      // An output stream does not create folders, so the parents must exist before the file is
      // opened.
      fs::create_directories(fs::path(At(name)).parent_path());
      std::ofstream(At(name)) << name;
    }
  }
};

TEST_F(FilesTest, CombinesPathsWithSingleSlashes) {
  // Doubled slashes and empty parts vanish, but the closing slash of the last part stays.
  EXPECT_EQ(PathCombine({"a/", "/b", "", "c/"}), "a/b/c/");
  EXPECT_EQ(PathCombine("/", "a"), "/a");
  EXPECT_EQ(ProjectPathWithSlash(), At(""));
  EXPECT_EQ(GetPathWithAssetsPath("/x"), At("data/x"));
  EXPECT_TRUE(ContainsHiddenFiles("a/.b/c"));
  EXPECT_FALSE(ContainsHiddenFiles("a.b/c.d"));
  // A single part is an error and gives an empty path, not the part itself.
  EXPECT_EQ(PathCombine(Paths{"a"}), "");
  EXPECT_THAT(errors, ElementsAre("Argument must contain at least 2 strings to combine."));
}

TEST_F(FilesTest, ListsTheDeepestFilesFirst) {
  Write({"t/a", "t/a.meta", "t/.b", "t/s/c", "t/s/u/d"});
  EXPECT_THAT(GetAllFilePathsInFolder(At("t")), ElementsAre(At("t/s/u/d"), At("t/s/c"), At("t/a")));
  // The first flag lets hidden files in, the second .meta files.
  EXPECT_THAT(GetFilePathsInFolder(At("t"), true, false), ElementsAre(At("t/.b"), At("t/a")));
  EXPECT_THAT(GetFilePathsInFolder(At("t"), false, true), ElementsAre(At("t/a"), At("t/a.meta")));
  EXPECT_THAT(GetDirectories(At("t")), ElementsAre(At("t/s")));
  // Exists() answers for files only, so a folder gives false.
  EXPECT_FALSE(Exists(At("t")));
  EXPECT_THAT(GetAllFilePathsInFolder(""), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
  // A missing folder is reported, whereas the empty path above gives an empty list in silence.
  EXPECT_THAT(GetFilePathsInFolder(At("missing")), IsEmpty());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FilesTest, FindsAFolderOfTheAssetsByName) {
  Write({"data/a/Art/x", "data/b/Art/x"});
  // With two folders of that name the first is taken, and the data folder appears as Assets in the
  // relative path.
  EXPECT_EQ(GetRelativeDirectoryPath("Art"), "Assets/a/Art");
  EXPECT_EQ(GetRelativeDirectoryPath("x"), "ERROR");
  // Reports need the second argument. Neither the double match nor the failed search above has
  // logged anything.
  EXPECT_FALSE(Logged("You searched"));
  EXPECT_EQ(GetAbsoluteDirectoryPath("Art", true), At("data/a/Art"));
  EXPECT_TRUE(Logged("[Art] folder. There are 2 folders"));
  EXPECT_EQ(GetAbsoluteDirectoryPath("x", true), "ERROR");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FilesTest, CopiesIntoNewFoldersAndOverOldFiles) {
  Write({"x-x", "old"});
  // The replacement contains the text it replaces, so the result must not be searched again: x-x
  // becomes xy-xy.
  EXPECT_TRUE(CopyTemplateFile(At("x-x"), At("new/a"), "x", "xy"));
  EXPECT_TRUE(CopyFile(At("new/a"), At("old")));
  EXPECT_FALSE(CopyFile(At("missing"), At("old")));
  EXPECT_FALSE(CopyTemplateFile(At("missing"), At("old"), "x", "y"));
  // The target is an existing folder, so it cannot be written as a file.
  EXPECT_FALSE(CopyTemplateFile(At("old"), At("new"), "x", "y"));
  EXPECT_EQ(ReadFile(At("old")), "xy-xy");
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(FilesTest, RemakesAFolderButNeverAFile) {
  Write({"t/s/a", "file"});
  // Without the first flag a folder with content stays, even when the second is set.
  EXPECT_FALSE(DeleteDirectory(At("t"), false, true));
  EXPECT_TRUE(Exists(At("t/s/a")));
  for (const char* name : {"t", "fresh/deep"}) {
    EXPECT_TRUE(RemakeDirectory(At(name)));
    EXPECT_TRUE(fs::is_empty(At(name)));
  }
  EXPECT_FALSE(RemakeDirectory(At("file")));
  EXPECT_TRUE(Exists(At("file")));
}

TEST_F(FilesTest, RefusesTheEmptyPathAndEverySpellingOfTheRoot) {
  using namespace std::string_literals;
  // Neither recursive nor forced, so that a broken guard does no harm.
  for (const std::string& path : {""s, "/"s, "//"s, "/."s, "/../"s, "/dev/.."s, "/\0x"s}) {
    errors.clear();
    EXPECT_FALSE(DeleteDirectory(path, false, false));
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Refusing"))) << path;
  }
}

TEST_F(FilesTest, FollowsNoLinkOutOfTheFolder) {
  Write({"outside/kept", "t/locked"});
  for (const char* name : {"outside/kept", "t/locked"})
    fs::permissions(At(name), fs::perms::owner_read);
  fs::create_directory_symlink(At("outside"), At("t/folder"));
  fs::create_symlink(At("outside/kept"), At("t/file"));
  // Clearing the attributes reaches t/locked, but must not pass through the links to the read-only
  // file outside.
  RemoveFileAttributes(At("t"), true);
  EXPECT_NE(fs::status(At("t/locked")).permissions(), fs::perms::owner_read);
  EXPECT_TRUE(RemakeDirectory(At("t")));

  // With a slash at the end a path normally leads to the link's target, yet the link itself must
  // go. Each round creates the link again, which would throw if the previous one were still there.
  for (const char* spelling : {"link", "link/", "link/./"}) {
    fs::create_directory_symlink(At("outside"), At("link"));
    EXPECT_TRUE(DeleteDirectory(At(spelling), true, true)) << spelling;
  }
  // Also proves that the file still exists, since a missing file would not have these permissions.
  EXPECT_EQ(fs::status(At("outside/kept")).permissions(), fs::perms::owner_read);
}

TEST_F(FilesTest, AFolderGoesWithItsLastVisibleFile) {
  Write({"t.meta", "t/a", "t/a.meta", "t/.hidden", "t/s/b", "t/s/old.meta"});
  EXPECT_TRUE(DeleteFileThenDeleteFolderIfEmpty(At("t/a")));
  EXPECT_FALSE(Exists(At("t/a.meta")));
  EXPECT_TRUE(Exists(At("t/s/b")));

  // Only old.meta is left beside this file, and that does not keep the folder alive.
  EXPECT_TRUE(DeleteFileThenDeleteFolderIfEmpty(At("t/s/b")));
  EXPECT_FALSE(fs::exists(At("t/s")));
  Write({"t/a"});
  EXPECT_TRUE(DeleteFileThenDeleteFolderIfEmpty(At("t/a")));
  // The hidden file does not save the folder either, and the folder's own .meta beside it goes
  // too.
  EXPECT_FALSE(fs::exists(At("t")) || Exists(At("t.meta")));
}

TEST_F(FilesTest, LoadsAResourceByFolderAndName) {
  using Numbers = std::vector<int>;
  WriteResource("Tables/Deep/Odds.json", "[1, 2]");
  // The folder holds two backslashes in a row, which count as one separator.
  EXPECT_EQ(U_Assets::GetResource<Numbers>("Tables\\\\Deep", "Odds"), (Numbers{1, 2}));
  // The search does not go into subfolders, and a path inside the name does not stand in for the
  // folder.
  EXPECT_FALSE(U_Assets::GetResource<Numbers>("Tables", "Odds"));
  EXPECT_FALSE(U_Assets::GetResource<Numbers>("", "Tables/Deep/Odds"));

  EXPECT_TRUE(U_Assets::GetResource<Sprite>("art\\ui", "circle"));
  EXPECT_TRUE(U_Assets::GetResource<Template>("Shared", "Button"));
  EXPECT_TRUE(U_Assets::GetResource<AudioClip>("Audios", "merge"));
  // The name exists, but as a Template, so asking for a Sprite finds nothing.
  EXPECT_FALSE(U_Assets::GetResource<Sprite>("Shared", "Button"));
}

TEST_F(FilesTest, ASettingsAssetIsSoughtByItsBareNameAndThenInItsFolder) {
  using Numbers = std::vector<int>;
  constexpr std::string_view kFolder = "Resources\\Kit\\Resources\\Tables";
  WriteResource("Tables/Odds.json", "[1]");
  // No Odds lies at the top yet, so the folder is tried, using what follows its last Resources:
  // Tables.
  EXPECT_EQ(U_Assets::GetSettingsAsset<Numbers>("Odds", kFolder), Numbers{1});
  WriteResource("Odds.json", "[2]");
  // The asset at the top now wins over the one in the folder, which is still there.
  EXPECT_EQ(U_Assets::GetSettingsAsset<Numbers>("Odds", kFolder), Numbers{2});
  EXPECT_FALSE(U_Assets::GetSettingsAsset<Numbers>("Odds", ""));
}

}  // namespace
}  // namespace kalvora::W::U_Files
