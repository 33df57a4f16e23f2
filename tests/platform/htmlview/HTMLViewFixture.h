#pragma once
// What the view's tests share: a window with a view, pages written to a fresh folder, and
// waits for a page laid out off the window's thread.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <zlib.h>

#include "platform/htmlview/HTMLView.h"
#include "platform/desktop/System.h"
#include "platform/window/Window.h"
#include "platform/html/PlainText.h"
#include "tests/platform/FileDragDriver.h"
#include "tests/support/Pages.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::Pump;
using testing_support::Repeat;

namespace htmlview_test {

// Ends the test program when the call has not returned in time: a hang shows as a
// failure with its name, not as a time-out of the whole test.
template <class F>
void ReturnsWithin(std::chrono::seconds limit, const std::string& what, F&& call) {
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done) {
            if (std::chrono::steady_clock::now() > until) {
                std::printf("HANG: %s did not return\n", what.c_str());  // stderr may be captured
                std::fflush(stdout);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    call();
    done = true;
    watchdog.join();
}

inline int Lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Until the view shows what it was asked for last: a page is laid out off the window's thread
// and comes when it is done, later under load. A view not in a window yet loads when it is.
inline void WaitShown(HTMLView& view) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (view.Loading() && std::chrono::steady_clock::now() < until) Pump(5);
    ASSERT_FALSE(view.Loading()) << "the page did not show within 2 minutes";
}
inline void Show(HTMLView& view, const fs::path& file) {
    view.LoadPage(file);
    WaitShown(view);
}

// How many of the picture's pixels are pure red.
inline int Reds(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

class ViewWindow : public Window {
public:
    ViewWindow() {
        SetFixedSize(300, 240);
        Add("View", view);
        view.SetBounds({0, 0, 300, 220});
    }
    void Event_DropObject(DragItem& item, int64_t action) override {
        dropped = item.Files();
        droppedAction = action;
    }
    HTMLView view;
    std::vector<fs::path> dropped;
    int64_t droppedAction = -1;
};

struct HTMLViewTest : ::testing::Test {
    fs::path dir;
    ViewWindow w;
    QTcpServer remote;  // what a page might try to reach

    void SetUp() override {
        HTMLView::SetLayoutProgram(TW_LAYOUT_PROGRAM);
        char name[] = "/tmp/tw-htmlview-XXXXXX";
        dir = mkdtemp(name);
        ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
        fs::create_symlink(dir / "fifo", dir / "fifo-link.html");
        std::ofstream(dir / "big.html").close();
        fs::resize_file(dir / "big.html", std::uintmax_t(1) << 30);  // sparse: no disk used
        fs::create_directory(dir / "folder");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(QString::fromStdString((dir / "red.png").string())));
        ASSERT_TRUE(remote.listen(QHostAddress::LocalHost));
        w.Open();
    }
    void TearDown() override {
        // Pages dropped while laid out, and those being freed, finish before the next test.
        while (HTMLView::Busy()) Pump(5);
        HTMLView::SetLayoutLimits(10, std::size_t(768) << 20);
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    std::string Remote(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(remote.serverPort()) + path;
    }
    QWidget* Browser() { return w.view.Widget(); }
    // What loading the page says on stderr: the view takes it at once and shows it in time.
    std::string LoadSaying(const fs::path& page, const std::string& what) {
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        WaitShown(w.view);
        return testing::internal::GetCapturedStderr();
    }
    // Lays the page out and paints it, which is when its pictures are asked for.
    QImage Paint() {
        Pump(20);
        return Browser()->grab().toImage();
    }
    bool Contacted() {
        Pump(50);
        return remote.hasPendingConnections() || remote.waitForNewConnection(100);
    }
};

}  // namespace htmlview_test

using namespace htmlview_test;

