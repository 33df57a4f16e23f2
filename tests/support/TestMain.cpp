// main() for the GUI tests: one offscreen GUI runtime for the whole test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/application/Application.h"
#include "platform/files/Files.h"

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") || !std::getenv("TW_USE_X")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Tests never touch the user's own files.
    const auto home = std::filesystem::temp_directory_path() / ("tintwell-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    // Built outside the application folder, it finds the program's folders from the program's file.
    platform::Files::SetProgramFile(TW_PROGRAM_FILE);
    platform::Runtime runtime(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
