#include <filesystem>

#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "support/Journey.h"
#include "support/Listener.h"
#include "support/Paths.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using Engine::Settings;

using OfflineStart = Testing::Journey;

// While the server cannot be reached nothing is set, so the file is not written again and each start reads it in part.
TEST_F(OfflineStart, FiveStartsOnASettingsFileReadInPartLeaveOneCopy) {
  const Testing::ClosedPort closed;
  options_.server = fmt::format("http://127.0.0.1:{}", closed.Port());
  Restart();
  const std::string lostComma = R"({"Lanuage": 0, "PlatformId@built-in": "precious" "UserID@built-in": 7})";
  Testing::WriteFile(DataDir() / Settings::kFileName, lostComma);
  for (int start = 0; start < 5; ++start) {
    Restart();
    SkipToTitle();
    TickSeconds(5);
  }
  std::vector<std::string> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(DataDir())) {
    const std::string name = entry.path().filename();
    if (name.starts_with(Settings::kFileName) && name != Settings::kFileName) copies.push_back(name);
  }
  EXPECT_THAT(copies, testing::ElementsAre("settings.json.damaged"));
  EXPECT_EQ(Testing::ReadFile(DataDir() / "settings.json.damaged"), lostComma);
  EXPECT_EQ(Testing::ReadFile(DataDir() / Settings::kFileName), lostComma) << "not written again";
}

}  // namespace
}  // namespace Vask
