#include "platform/application/Application.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string_view>

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include "platform/application/AppStyle_p.h"
#include "platform/core/Errors.h"
#include "platform/desktop/ClipboardHandOver_p.h"
#include "platform/desktop/DisplayKey.h"
#include "platform/files/Files.h"
#include "platform/files/Process.h"
#include "platform/graphics/Fonts_p.h"

#include <cerrno>

namespace platform {

namespace {
Application* g_app = nullptr;

// The write end of the pipe that hands a termination signal to the event loop.
int g_signalPipe = -1;

void OnTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe, &byte, 1);
    errno = saved;
}

// A launcher whose log has gone leaves standard error a pipe that no one reads: a report
// written there fails, harmlessly, instead of ending the program and its unsaved colours.
void IgnoreBrokenPipes() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace

Application::Application() { g_app = this; }
Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

void Application::SetVersion(int major, int minor, int revision) {
    major_ = major;
    minor_ = minor;
    revision_ = revision;
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationVersion(QString::fromStdString(Version()));
}

std::string Application::Version() const {
    return std::to_string(major_) + "." + std::to_string(minor_) + "." + std::to_string(revision_);
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Application::HandleMenu(const std::string& itemName) {
    auto it = menuHandlers_.find(itemName);
    return it != menuHandlers_.end() && it->second();
}

bool Application::HasMenuHandler(const std::string& itemName) const {
    return menuHandlers_.count(itemName) > 0;
}

void Application::RunCloseOnce() {
    if (closed_) return;
    closed_ = true;
    Dispatch("App.Event_Close", [this] { Event_Close(); });
}

void Application::Quit(int code) {
    RunCloseOnce();
    QCoreApplication::exit(code);
}

std::vector<std::filesystem::path> TakeDocumentArguments(int& argc, char** argv) {
    std::vector<std::filesystem::path> documents;
    for (int i = 1; i < argc; ++i) {
        if (!*argv[i]) continue;  // an empty argument names no file
        std::error_code ec;
        const auto file = std::filesystem::absolute(argv[i], ec);
        documents.push_back(ec ? std::filesystem::path(argv[i]) : file);
    }
    argc = std::min(argc, 1);
    return documents;
}


namespace {
// Linking the display plugin is some 4 ms of the application object's start (Qt's own
// libraries are linked by then): begun on a thread before the object is made, it overlaps
// the rest of Qt's start, and Qt finds the plugin loaded. It stays loaded, as Qt keeps it.
// Joined with the Runtime (platform/core/Threads.h).
std::jthread LinkDisplayPlugin() {
    const std::string plugin = detail::DisplayPluginAtStart([](const char* name) { return std::getenv(name); });
    if (plugin.empty()) return {};
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return std::jthread([file = folder.toStdString() + "/platforms/libq" + plugin + ".so"] {
        ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    });
}
}  // namespace

namespace {
// The command line as Qt is given it. Qt's X display plugin names the windows' instance after
// argv[0] ("tintwell" by the installed command, "Tintwell" from the build) unless told
// "-name": told first, a user's own -name later on the line still wins. Another plugin leaves
// the option where it is, and it is taken out again.
class QtArguments {
public:
    QtArguments(int& argc, char** argv, const std::string& instance)
        : callerCount_(argc), callerValues_(argv), instance_(instance) {
        values_.assign(argv, argv + argc);
        if (argc > 0 && !instance_.empty())
            values_.insert(values_.begin() + 1, {option_.data(), instance_.data()});
        count_ = int(values_.size());
        values_.push_back(nullptr);
    }
    int& Count() { return count_; }
    char** Values() { return values_.data(); }
    // Once Qt has taken its options, the caller's argv holds the rest, as if Qt had been
    // given it.
    void HandBack() {
        const auto end = values_.begin() + count_;
        const auto ours = std::find(values_.begin(), end, option_.data());
        if (ours != end && ours + 1 != end && ours[1] == instance_.data()) {
            values_.erase(ours, ours + 2);  // the buffer stays where Qt knows it
            count_ -= 2;
        }
        std::copy(values_.begin(), values_.begin() + count_, callerValues_);
        callerValues_[count_] = nullptr;
        callerCount_ = count_;
    }

private:
    int& callerCount_;
    char** callerValues_;
    std::string option_ = "-name";
    std::string instance_;
    std::vector<char*> values_;
    int count_ = 0;
};

// A window icon's sizes as read, and what could not be read.
struct IconImages {
    std::vector<QImage> sizes;
    std::vector<std::string> errors;
};

// Every picture in the folder, each a size of one icon; read bounded, from regular files only.
// The first picture read sets up Qt's picture readers, some 1 ms: a thread does it while the
// window is built.
IconImages ReadIcon(const std::filesystem::path& folder) {
    IconImages icon;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string error = "not a PNG picture";
        QImage image;
        if (const auto data = Files::ReadText(it->path(), &error, size_t(1) << 20))
            image = QImage::fromData(QByteArrayView(data->data(), qsizetype(data->size())), "PNG");
        if (image.isNull())
            icon.errors.push_back("window icon " + it->path().string() + " cannot be read: " + error);
        else
            icon.sizes.push_back(std::move(image));
    }
    if (ec || icon.sizes.empty()) icon.errors.push_back("no window icon: " + folder.string() + " cannot be read");
    return icon;
}

void SetWindowIcon(const IconImages& read) {
    for (const std::string& error : read.errors) Report(error);
    QIcon icon;
    for (const QImage& size : read.sizes) icon.addPixmap(QPixmap::fromImage(size));
    QApplication::setWindowIcon(icon);
}
}  // namespace

struct Runtime::Impl {
    Impl(int& argc, char** argv, const std::string& instance)
        : arguments(argc, argv, instance), app(arguments.Count(), arguments.Values()) {
        arguments.HandBack();
        // Qt's own dialogs speak Japanese, as the rest of the program does.
        if (qtTranslator.load(QLocale(QLocale::Japanese), "qtbase", "_",
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(&qtTranslator);
    }
    QtArguments arguments;  // Qt keeps them for as long as the application object lives
    QApplication app;
    QTranslator qtTranslator;
    std::future<IconImages> icon;  // the program's, read while its windows are built
    std::unique_ptr<QSocketNotifier> signalNotifier;

    // A logout, a kill or Ctrl+C in a terminal quits as the menu does: the memory colours
    // are saved and the exit code is 0 (1 when the save failed). The handler only writes to
    // a pipe; the event loop reads it and quits from there.
    void QuitOnTerminationSignals() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
            Report("termination signals end the program without saving: no pipe");
            return;
        }
        g_signalPipe = fds[1];
        signalNotifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
        QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [fd = fds[0]] {
            char drain[64];
            while (::read(fd, drain, sizeof drain) > 0) {
            }
            if (Application* a = Application::Instance()) a->Quit(0);
        });
        struct sigaction sa {};
        sa.sa_handler = OnTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        // A signal ignored from the start (nohup, a background job) stays ignored.
        for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction was {};
            if (::sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
            ::sigaction(sig, &sa, nullptr);
        }
    }
};

Runtime::Runtime(int& argc, char** argv, const Identity& who, Arguments use) : Runtime(argc, argv, use, &who) {}

Runtime::Runtime(int& argc, char** argv, Arguments use) : Runtime(argc, argv, use, nullptr) {}

Runtime::Runtime(int& argc, char** argv, Arguments use, const Identity* who) {
    IgnoreBrokenPipes();
    if (use == Arguments::Documents) documents_ = TakeDocumentArguments(argc, argv);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The menu bar stays in the window, above the content, also where the desktop offers
    // a global menu; asking whether it does would cost a session-bus round trip at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    plugin_ = LinkDisplayPlugin();
    fonts_ = std::make_unique<FontWarmup>();
    fonts_->ReadConfiguration();
    impl_ = std::make_unique<Impl>(argc, argv, who ? who->desktopEntry : std::string());
    if (who) {
        // Joined by Exec, which takes the icon, or else as the Runtime ends, before its
        // application object (platform/core/Threads.h).
        QCoreApplication::setApplicationName(QString::fromStdString(who->name));
        QGuiApplication::setDesktopFileName(QString::fromStdString(who->desktopEntry));
        impl_->icon = std::async(std::launch::async, ReadIcon,
                                 Files::ExecutableFile().parent_path().parent_path() / "Resources" / "Icons");
    }
    fonts_->Start();
    // The first control that gets a text starts the accessibility bridge, which waits for
    // the session bus; connected meanwhile, the bus is there when the window is built.
    // Joined with the Runtime, before its application object (platform/core/Threads.h).
    bus_ = std::jthread([] { QDBusConnection::sessionBus(); });
    QApplication::setStyle(MakeAppStyle());
    // Menus and dialogs speak Japanese: their font is the Japanese face the window uses,
    // which spares a Latin face and the fallback search for every Japanese glyph.
    QApplication::setFont(ToQFont({kSystemFont, 13}));
    QApplication::setQuitOnLastWindowClosed(false);
    impl_->QuitOnTerminationSignals();
}

Runtime::~Runtime() = default;

int Runtime::Exec(Application& app) {
    // The windows built by now take it before their first paint.
    if (impl_->icon.valid()) SetWindowIcon(impl_->icon.get());
    QObject::connect(&impl_->app, &QCoreApplication::aboutToQuit, [&app] { app.RunCloseOnce(); });
    Dispatch("App.Event_Open", [&app] { app.Event_Open(); });
    for (const auto& file : documents_)
        QTimer::singleShot(0, &impl_->app,
                           [&app, file] { Dispatch("App.Event_OpenDocument", [&] { app.Event_OpenDocument(file); }); });
    const int code = impl_->app.exec();
    // Helpers of ours do not outlive the program, nor hold its quit up for long.
    Process::EndChildren(std::chrono::milliseconds(500));
    // A clipboard manager that does not finish taking the clipboard holds up no quit.
    detail::HandClipboardOver(std::chrono::milliseconds(1000));
    return code == 0 && app.CloseFailed() ? 1 : code;
}

}  // namespace platform
