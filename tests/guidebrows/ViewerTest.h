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
        // Pages still laid out or freed on threads of their own finish before the next test.
        while (platform::HTMLView::Busy()) QTest::qWait(5);
        std::filesystem::remove_all(dir);
    }
    // Start-up as far as the event loop, and the window made active as on a desktop, showing
    // its start page.
    guidebrows::MW& Start() {
        guidebrows::startup::Main();
        guidebrows::MW& w = *guidebrows::MW::Current();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.TopLevel()));
        Shown(w);
        return w;
    }
    // Once the page asked for last shows: a page is laid out off the window's thread.
    static void Shown(guidebrows::MW& w) {
        QTest::qWait(10);  // what is handed over is shown once the event loop comes round
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Guidebrowser().Loading(); }, 120000)) << "the page never showed";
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
