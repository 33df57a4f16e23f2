#include "platform/audio/PcmPlayer.h"

#include "platform/audio/AudioLog.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <mutex>

namespace platform {

namespace {

// More sinks than this at once only happen when picks come faster than the sounds end;
// the oldest gives way.
constexpr std::size_t kMaxVoices = 16;
// A sink whose state never moves on is given up this long after its data should have ended.
constexpr int kStallMarginMs = 3000;
// A sink is idle once the server has all its data, not once that has been heard; closing it
// then would drop the rest. The server buffers at most two seconds.
constexpr int kDrainMs = 2000;

std::mutex g_playerMutex;
PcmPlayer* g_player = nullptr;

}  // namespace

class PcmPlayer::Voice : public QObject {
public:
    Voice(PcmPlayer* owner, QByteArray pcm, const QAudioDevice& device,
          const QAudioFormat& format, std::function<void()> done)
        : QObject(owner), data(std::move(pcm)), buffer(&data, this),
          sink(new QAudioSink(device, format, this)), done(std::move(done)),
          durationMs(int(format.durationForBytes(qint32(data.size())) / 1000)) {
        buffer.open(QIODevice::ReadOnly);
    }
    // The sink reads the buffer until it stops: it goes first, and its last state change
    // is of no interest.
    ~Voice() override {
        sink->disconnect();
        delete sink;
    }

    QByteArray data;
    QBuffer buffer;
    QAudioSink* sink;
    std::function<void()> done;
    int durationMs;
    bool finished = false;
};

PcmPlayer::PcmPlayer(QObject* parent) : QObject(parent) {
    std::lock_guard lock(g_playerMutex);
    g_player = this;
}

PcmPlayer::~PcmPlayer() {
    std::lock_guard lock(g_playerMutex);
    if (g_player == this)
        g_player = nullptr;
}

PcmPlayer* PcmPlayer::Instance() {
    static QPointer<PcmPlayer> player;
    auto* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!player)
        player = new PcmPlayer(app);
    return player;
}

bool PcmPlayer::Post(std::function<void(PcmPlayer&)> f) {
    std::lock_guard lock(g_playerMutex);
    if (!g_player)
        return false;
    PcmPlayer* player = g_player;
    // A call still queued when the player goes is dropped by Qt together with the player.
    QMetaObject::invokeMethod(player, [player, f = std::move(f)] { f(*player); },
                              Qt::QueuedConnection);
    return true;
}

void PcmPlayer::Play(QByteArray pcm, int sampleRate, int channels, std::function<void()> done) {
    auto giveUp = [this, &done] {
        if (done)
            QTimer::singleShot(0, this, std::move(done));
    };

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        AudioLog::Report("no-output-device", "no audio output device; sounds and speech are silent");
        giveUp();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        AudioLog::Report("output-format",
                         "the audio output cannot play " + std::to_string(sampleRate) + " Hz, " +
                             std::to_string(channels) + " channel 16-bit sound");
        giveUp();
        return;
    }

    if (voices_.size() >= kMaxVoices) {
        Voice* oldest = voices_.front();
        voices_.pop_front();
        Finish(oldest);
        oldest->sink->stop();
        oldest->deleteLater();
    }

    auto* voice = new Voice(this, std::move(pcm), device, format, std::move(done));
    voices_.push_back(voice);
    QAudioSink* sink = voice->sink;
    connect(sink, &QAudioSink::stateChanged, voice, [this, voice](QAudio::State state) {
        if (state == QAudio::IdleState) {
            Finish(voice);
        } else if (state == QAudio::StoppedState && voice->sink->error() != QAudio::NoError) {
            AudioLog::Report("output-error", "the audio output failed; sounds and speech are silent");
            Finish(voice);
        }
    });
    QTimer::singleShot(voice->durationMs + kStallMarginMs, voice, [this, voice] { Finish(voice); });

    sink->start(&voice->buffer);
    if (sink->state() == QAudio::StoppedState && !voice->finished) {
        AudioLog::Report("output-error", "the audio output failed; sounds and speech are silent");
        Finish(voice);
    }
}

void PcmPlayer::Finish(Voice* voice) {
    if (voice->finished)
        return;
    voice->finished = true;
    if (voice->done)
        QTimer::singleShot(0, this, std::move(voice->done));
    QTimer::singleShot(kDrainMs, voice, [this, voice] {
        voices_.remove(voice);
        voice->deleteLater();
    });
}

}  // namespace platform
