#include "platform/audio/PcmPlayer.h"

#include "platform/audio/AudioLog.h"

#include <pulse/pulseaudio.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

namespace {

// More streams than this at once only happen when picks come faster than the sounds end;
// the oldest gives way.
constexpr std::size_t kMaxVoices = 16;
// A stream that never drains is given up this long after its data should have ended.
constexpr int kStallMarginMs = 3000;

std::mutex g_playerMutex;
PcmPlayer* g_player = nullptr;

// Holds libpulse's lock for a scope: its callbacks run on its own thread under that lock.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// How long a pick waits for the server's first answer, and how long after a failed
// connection the next block is silent at once instead of trying again.
constexpr int kConnectWaitMs = 500;
constexpr qint64 kRetryMs = 3000;

void ReportNoServer() {
    AudioLog::Report("no-output-device", "no audio output device; sounds and speech are silent");
}

void ReportOutputError() {
    AudioLog::Report("output-error", "the audio output failed; sounds and speech are silent");
}

}  // namespace

// The first answer of a connection: ready or not. Given on libpulse's thread.
class PcmPlayer::Answer {
public:
    void Give(bool ready) {
        std::lock_guard lock(mutex_);
        if (!ready_) ready_ = ready;
        given_.notify_all();
    }
    std::optional<bool> Await(int ms) {
        std::unique_lock lock(mutex_);
        given_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return ready_.has_value(); });
        return ready_;
    }

private:
    std::mutex mutex_;
    std::condition_variable given_;
    std::optional<bool> ready_;
};

// What a connection's state callback needs: the player to tell, which of its connections
// this is (a newer one makes it old news) and whoever waits for its first answer.
struct PcmPlayer::Watch {
    PcmPlayer* player;
    unsigned connection;
    std::shared_ptr<Answer> answer;

    static void StateChanged(pa_context* c, void* self) {
        const pa_context_state_t state = pa_context_get_state(c);
        if (state != PA_CONTEXT_READY && state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED)
            return;
        auto* w = static_cast<Watch*>(self);
        const bool ready = state == PA_CONTEXT_READY;
        w->answer->Give(ready);
        PcmPlayer* player = w->player;
        QMetaObject::invokeMethod(player, [player, connection = w->connection, ready] {
            if (connection == player->connections_) player->LinkChanged(ready);
        }, Qt::QueuedConnection);
    }
};

// A block on its way to the server. Its stream's callbacks run on libpulse's thread and
// only post back to the voice, so a voice that is gone hears nothing more.
class PcmPlayer::Voice : public QObject {
public:
    Voice(PcmPlayer* owner, QByteArray pcm, const pa_sample_spec& spec, std::function<void()> done)
        : QObject(owner), data(std::move(pcm)), spec(spec), done(std::move(done)),
          durationMs(int(pa_bytes_to_usec(uint64_t(data.size()), &spec) / 1000)) {}

    const QByteArray data;
    const pa_sample_spec spec;
    std::function<void()> done;
    const int durationMs;
    bool finished = false;

    // Under the loop's lock.
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
    qsizetype written = 0;

    static void Write(pa_stream* s, size_t bytes, void* self) {
        auto* v = static_cast<Voice*>(self);
        const auto n = std::min<qsizetype>(qsizetype(bytes), v->data.size() - v->written);
        if (n > 0 && pa_stream_write(s, v->data.constData() + v->written, size_t(n), nullptr, 0,
                                     PA_SEEK_RELATIVE) == 0)
            v->written += n;
        if (v->written < v->data.size() || v->drain) return;
        pa_stream_set_write_callback(s, nullptr, nullptr);
        v->drain = pa_stream_drain(s, Drained, v);
        // The server has it all: what waits for this block may go on while it plays out.
        QMetaObject::invokeMethod(v, [v] { static_cast<PcmPlayer*>(v->parent())->Finish(v); },
                                  Qt::QueuedConnection);
    }
    static void Drained(pa_stream*, int, void* self) {
        auto* v = static_cast<Voice*>(self);
        QMetaObject::invokeMethod(v, [v] { static_cast<PcmPlayer*>(v->parent())->Release(v); },
                                  Qt::QueuedConnection);
    }
    static void StateChanged(pa_stream* s, void* self) {
        const pa_stream_state_t state = pa_stream_get_state(s);
        if (state != PA_STREAM_FAILED && state != PA_STREAM_TERMINATED) return;
        auto* v = static_cast<Voice*>(self);
        QMetaObject::invokeMethod(v, [v] {
            ReportOutputError();
            static_cast<PcmPlayer*>(v->parent())->Release(v);
        }, Qt::QueuedConnection);
    }
};

PcmPlayer::PcmPlayer(QObject* parent) : QObject(parent) {
    std::lock_guard lock(g_playerMutex);
    g_player = this;
}

PcmPlayer::~PcmPlayer() {
    {
        std::lock_guard lock(g_playerMutex);
        if (g_player == this)
            g_player = nullptr;
    }
    while (!voices_.empty())
        Release(voices_.front());
    if (!loop_)
        return;
    {
        Locked locked(loop_);
        DropConnection();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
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

// One connection to the server for all streams. Its answer is waited for a moment, as a
// local server gives it at once; a slower one is not held up for, and what is played
// meanwhile starts once it is ready.
void PcmPlayer::Connect() {
    if (!loop_) {
        // libpulse's own thread: stopped as the player goes, with the application object
        // that owns it (platform/core/Threads.h).
        loop_ = pa_threaded_mainloop_new();
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            if (loop_) pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            LinkChanged(false);
            return;
        }
    }
    auto answer = std::make_shared<Answer>();
    {
        Locked locked(loop_);
        DropConnection();
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_),
                                  name.isEmpty() ? "sound" : name.constData());
        watch_ = new Watch{this, ++connections_, answer};
        link_ = Link::Connecting;
        if (context_) pa_context_set_state_callback(context_, Watch::StateChanged, watch_);
        if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            answer->Give(false);
    }
    if (const std::optional<bool> ready = answer->Await(kConnectWaitMs)) LinkChanged(*ready);
}

// Under the loop's lock: the connection goes, and nothing more is heard of it.
void PcmPlayer::DropConnection() {
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    delete watch_;
    watch_ = nullptr;
}

void PcmPlayer::LinkChanged(bool ready) {
    const Link now = ready ? Link::Ready : Link::Failed;
    if (link_ == now) return;  // already heard, while Connect waited
    link_ = now;
    if (!ready) failedAt_.start();
    // Copied: starting or releasing a voice changes the list.
    const std::list<Voice*> voices = voices_;
    for (Voice* v : voices) {
        if (ready && !v->stream) {
            Start(v);
        } else if (!ready) {
            ReportNoServer();
            Release(v);
        }
    }
}

void PcmPlayer::Play(QByteArray pcm, int sampleRate, int channels, std::function<void()> done) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(std::max(sampleRate, 0)),
                              uint8_t(std::clamp(channels, 0, 255))};
    if (!pa_sample_spec_valid(&spec) || channels != spec.channels) {
        AudioLog::Report("output-format",
                         "the audio output cannot play " + std::to_string(sampleRate) + " Hz, " +
                             std::to_string(channels) + " channel 16-bit sound");
        if (done)
            QTimer::singleShot(0, this, std::move(done));
        return;
    }

    if (voices_.size() >= kMaxVoices)
        Release(voices_.front());

    auto* voice = new Voice(this, std::move(pcm), spec, std::move(done));
    voices_.push_back(voice);
    QTimer::singleShot(voice->durationMs + kStallMarginMs, voice, [this, voice] { Release(voice); });

    switch (link_) {
    case Link::Ready:
        Start(voice);
        break;
    case Link::Connecting:
        break;
    case Link::Failed:
        // A server that was not there a moment ago is not asked again at every pick.
        if (!failedAt_.hasExpired(kRetryMs)) {
            ReportNoServer();
            Release(voice);
            break;
        }
        [[fallthrough]];
    case Link::None:
        Connect();
        break;
    }
}

void PcmPlayer::Start(Voice* voice) {
    Locked locked(loop_);
    voice->stream = pa_stream_new(context_, "sound", &voice->spec, nullptr);
    if (voice->stream) {
        pa_stream_set_state_callback(voice->stream, Voice::StateChanged, voice);
        pa_stream_set_write_callback(voice->stream, Voice::Write, voice);
        if (pa_stream_connect_playback(voice->stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) == 0)
            return;
    }
    QTimer::singleShot(0, voice, [this, voice] {
        ReportOutputError();
        Release(voice);
    });
}

void PcmPlayer::Finish(Voice* voice) {
    if (voice->finished)
        return;
    voice->finished = true;
    if (voice->done)
        QTimer::singleShot(0, this, std::move(voice->done));
}

// Stops the voice's stream, whatever of it is still to be heard, and lets the voice go.
void PcmPlayer::Release(Voice* voice) {
    const auto at = std::find(voices_.begin(), voices_.end(), voice);
    if (at == voices_.end())
        return;
    voices_.erase(at);
    Finish(voice);
    if (voice->stream) {
        Locked locked(loop_);
        pa_stream_set_state_callback(voice->stream, nullptr, nullptr);
        pa_stream_set_write_callback(voice->stream, nullptr, nullptr);
        if (voice->drain) {
            if (pa_operation_get_state(voice->drain) == PA_OPERATION_RUNNING)
                pa_operation_cancel(voice->drain);
            pa_operation_unref(voice->drain);
        }
        pa_stream_disconnect(voice->stream);
        pa_stream_unref(voice->stream);
        voice->stream = nullptr;
    }
    voice->deleteLater();
}

}  // namespace platform
