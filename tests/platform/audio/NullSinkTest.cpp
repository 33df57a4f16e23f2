// What really reaches an audio output: a private PulseAudio server with a null sink, whose
// monitor parec records. Skipped when pulseaudio or parec is not installed.
#include "platform/audio/Sound.h"
#include "platform/audio/Speech.h"

#include "AudioTestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kRate = 22050;  // what parec records at: mono, 16-bit
constexpr int kLoud = 300;    // above the noise of resampling

struct Server {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QProcess> daemon;
    QString skipReason;
};
Server g_server;

QString Executable(const char* name) { return QStandardPaths::findExecutable(name); }

bool Answering() {
    QProcess pactl;
    pactl.start(Executable("pactl"), {"info"});
    return pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

// Before the application exists, so that Qt's first look for devices finds this server.
void StartServer() {
    if (Executable("pulseaudio").isEmpty() || Executable("parec").isEmpty() ||
        Executable("pactl").isEmpty()) {
        g_server.skipReason = "pulseaudio, parec or pactl not installed";
        return;
    }
    g_server.dir = std::make_unique<QTemporaryDir>();
    const QString dir = g_server.dir->path();
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = dir + "/native";
    setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
    setenv("HOME", dir.toLocal8Bit().constData(), 1);
    setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);

    g_server.daemon = std::make_unique<QProcess>();
    g_server.daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Should this process die, the server leaves once no client has been seen for a while.
    g_server.daemon->start(Executable("pulseaudio"),
                           {"-n", "--daemonize=no", "--exit-idle-time=20", "--use-pid-file=no",
                            "--log-level=error", "-L", "module-null-sink sink_name=tw_null",
                            "-L", "module-native-protocol-unix socket=" + socket});
    if (!g_server.daemon->waitForStarted(5000)) {
        g_server.skipReason = "pulseaudio would not start";
        return;
    }
    for (int i = 0; i < 100 && !Answering(); ++i)
        QThread::msleep(100);
    if (!Answering())
        g_server.skipReason = "pulseaudio started but does not answer";
}

void StopServer() {
    if (g_server.daemon) {
        g_server.daemon->terminate();
        if (!g_server.daemon->waitForFinished(5000))
            g_server.daemon->kill();
        g_server.daemon->waitForFinished(2000);
    }
}

// Records the null sink from construction to Stop.
class Recorder {
public:
    Recorder() {
        parec_.start(Executable("parec"), {"-d", "tw_null.monitor", "--raw", "--format=s16le",
                                           "--rate=" + QString::number(kRate), "--channels=1",
                                           "--latency-msec=20"});
        parec_.waitForStarted(5000);
        // An idle null sink sends its monitor nothing, so parec's connection shows only in
        // the server's list of recording streams; what a fresh recording stream is sent in
        // its first moments is partly lost, so it is left to settle.
        for (int i = 0; i < 100 && !Connected(); ++i)
            Pump(20);
        Pump(1000);
    }
    std::vector<int16_t> Stop() {
        Pump(500);
        QByteArray raw = parec_.readAllStandardOutput();
        parec_.terminate();
        parec_.waitForFinished(5000);
        raw += parec_.readAllStandardOutput();
        std::vector<int16_t> samples(std::size_t(raw.size()) / 2);
        std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
        return samples;
    }
    static void Pump(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
    }

private:
    static bool Connected() {
        QProcess pactl;
        pactl.start(Executable("pactl"), {"list", "short", "source-outputs"});
        return pactl.waitForFinished(2000) && !pactl.readAllStandardOutput().trimmed().isEmpty();
    }

    QProcess parec_;
};

struct Loudness {
    long span = 0;  // from the first loud sample to the last
};

Loudness Measure(const std::vector<int16_t>& samples) {
    Loudness m;
    long first = -1, last = -1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > kLoud) {
            if (first < 0)
                first = long(i);
            last = long(i);
        }
    }
    m.span = first < 0 ? 0 : last - first + 1;
    return m;
}

class NullSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_server.skipReason.isEmpty())
            GTEST_SKIP() << g_server.skipReason.toStdString();
        ASSERT_TRUE(audiotest::WaitUntilSpeechEnds());
        platform::AudioLog::Enable(true);
    }
    void TearDown() override { platform::AudioLog::Enable(false); }
};

TEST_F(NullSinkTest, ASoundIsPlayedToTheEndEvenWhenDroppedAtOnce) {
    auto chime = platform::Sound::Open(audiotest::Fixture("Chime.aiff"));  // 22050 Hz
    ASSERT_NE(chime, nullptr);
    const long frames = long(chime->Frames());
    Recorder recorder;
    chime->Play();
    chime.reset();
    Recorder::Pump(1500);
    const Loudness heard = Measure(recorder.Stop());
    EXPECT_EQ(audiotest::CountEvents("error:no-output-device"), 0);
    // The null sink loses up to a few hundred samples while it wakes from idle.
    EXPECT_GT(heard.span, frames - 1000) << "heard " << heard.span;
    EXPECT_LT(heard.span, frames + 300) << "heard " << heard.span;
}

// How many streams the server is playing now. The null sink's recording cannot tell: it
// mixes blocks that arrive within most of a second of each other from the same moment.
int PlayingStreams() {
    QProcess pactl;
    pactl.start(Executable("pactl"), {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(2000)) return -1;
    const QByteArray out = pactl.readAllStandardOutput().trimmed();
    return out.isEmpty() ? 0 : int(out.count('\n')) + 1;
}

TEST_F(NullSinkTest, APlayDuringAnotherStartsAtOnce) {
    const auto chime = platform::Sound::Open(audiotest::Fixture("Chime.aiff"));  // half a second
    ASSERT_NE(chime, nullptr);
    for (int i = 0; i < 100 && PlayingStreams() != 0; ++i) Recorder::Pump(50);
    ASSERT_EQ(PlayingStreams(), 0);
    chime->Play();
    Recorder::Pump(100);
    chime->Play();
    Recorder::Pump(100);
    // Both at once: neither dropped nor kept waiting for the other to end.
    EXPECT_EQ(PlayingStreams(), 2);
    for (int i = 0; i < 100 && PlayingStreams() != 0; ++i) Recorder::Pump(50);
    EXPECT_EQ(PlayingStreams(), 0) << "the streams are closed once played out";
    EXPECT_EQ(audiotest::CountEvents("error:no-output-device"), 0);
}

TEST_F(NullSinkTest, QueuedSpeechIsSaidOneAfterTheOtherToTheEnd) {
    Recorder recorder;
    platform::Speech::Speak("Line");
    platform::Speech::Speak("鴇色");
    ASSERT_TRUE(audiotest::WaitUntilSpeechEnds());
    const Loudness heard = Measure(recorder.Stop());

    const auto spoken = audiotest::SpokenEvents();
    ASSERT_EQ(spoken.size(), 2u);
    const long both = spoken[0].frames + spoken[1].frames;
    // Said at once the two would overlap and span little more than the longer one; cut off,
    // less than both. The utterances' own quiet ends make up the slack below; the pause
    // between them, a quarter of a second, the room above.
    EXPECT_GT(heard.span, both * 8 / 10) << "heard " << heard.span << " of " << both;
    EXPECT_LT(heard.span, both + kRate / 2) << "heard " << heard.span << " of " << both;
}

}  // namespace

int main(int argc, char** argv) {
    StartServer();
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    StopServer();
    return result;
}
