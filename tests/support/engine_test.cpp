/*
 * Restart builds an App from `platform` on the fixture's temporary folder and launches an empty
 * scene, and the other steps feed that folder or advance the App by fixed frames. The logs and
 * notices are collected in fixture members, so they survive a restart.
 */
#include "support/engine_test.hpp"

#include <fstream>

#include "engine/base/strings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/database.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

void EngineTest::Restart() {
  // The old App goes before its successor is built on the same platform and data.
  app.reset();
  platform.log = [this](Log::Level level, std::string_view line) {
    log.emplace_back(line);
    if (level == Log::Level::Error) errors.emplace_back(line);
  };
  platform.notify = [this](const std::string& line) { notices.push_back(line); };
  app.emplace(platform);
  Resources::Mount(folder.path() / "resources");
  // Written before Launch, which loads this scene.
  WriteResource("Scenes/Empty.xml", "<node/>");
  app->Launch("Empty");
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->Frame(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds because truncation would lose a frame when the quotient falls just short; 0.5 s gives
  // 30 frames.
  RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::WriteResource(const std::string& name, std::string_view content) {
  const auto path = folder.path() / "resources" / name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the content is written before
  // returning.
  std::ofstream(path, std::ios::binary) << content;
}

Node& EngineTest::Build(std::string_view xml, Node* parent) {
  // The counter gives each template its own name, Test1, Test2 and so on.
  const std::string path = fmt::format("Test{}", ++templateCount_);
  WriteResource(path + ".xml", xml);
  return Instantiate(path, parent);
}

void EngineTest::WriteDatabase(const std::filesystem::path& file,
                               const std::vector<const char*>& statements) {
  Database::Open(file,
                 [&](Database& database) {
                   for (const char* statement : statements) database.Run(statement);
                 },
                 {});
}

bool EngineTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return Contains(line, text); });
}

}  // namespace kalvora
