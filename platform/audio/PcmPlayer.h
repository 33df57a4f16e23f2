#pragma once
// Plays blocks of 16-bit PCM on the sound server's default output from the Qt main thread.
// Internal to the audio layer: Sound and Speech hand their samples to it.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <list>

struct pa_context;
struct pa_threaded_mainloop;

namespace platform {

class PcmPlayer : public QObject {
public:
    // The running application's player, made on first use; nullptr without an application.
    // Call on the application's thread.
    static PcmPlayer* Instance();

    // Runs f on the player's thread if a player exists; false otherwise. Any thread.
    static bool Post(std::function<void(PcmPlayer&)> f);

    // Starts at once, mixed with whatever already plays. `done` runs on the player's thread
    // once the server has the whole block, or it could not be played (no server, output
    // error), never inside this call.
    void Play(QByteArray pcm, int sampleRate, int channels, std::function<void()> done = {});

private:
    class Answer;
    class Voice;
    struct Watch;
    enum class Link { None, Connecting, Ready, Failed };

    explicit PcmPlayer(QObject* parent);
    ~PcmPlayer() override;
    void Connect();
    void DropConnection();
    void LinkChanged(bool ready);
    void Start(Voice* voice);
    void Finish(Voice* voice);
    void Release(Voice* voice);

    std::list<Voice*> voices_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    Watch* watch_ = nullptr;
    unsigned connections_ = 0;
    Link link_ = Link::None;
    QElapsedTimer failedAt_;
};

}  // namespace platform
