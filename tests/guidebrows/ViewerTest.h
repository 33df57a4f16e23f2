#pragma once
// Starts the help viewer as its main() does, for tests, and takes it down again.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "guidebrows/App.h"
#include "guidebrows/MW.h"

namespace guidebrows_test {

struct Viewer : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        char name[] = "/tmp/tw-viewer-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        delete guidebrows::MW::Current();
        std::filesystem::remove_all(dir);
    }
    // Start-up as far as the event loop, and the window made active as on a desktop.
    guidebrows::MW& Start() {
        guidebrows::startup::Main();
        guidebrows::MW& w = *guidebrows::MW::Current();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.TopLevel()));
        QTest::qWait(10);
        return w;
    }
    std::filesystem::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    static QAction* Item(guidebrows::MW& w, const char* name) {
        return qobject_cast<QMainWindow*>(w.TopLevel())->menuBar()->findChild<QAction*>(name);
    }
};

}  // namespace guidebrows_test
