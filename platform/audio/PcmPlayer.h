#pragma once
// Plays blocks of 16-bit PCM on the default audio output from the Qt main thread. Internal
// to the audio layer: Sound and Speech hand their samples to it.
#include <QByteArray>
#include <QObject>

#include <functional>
#include <list>

namespace platform {

class PcmPlayer : public QObject {
public:
    // The running application's player, made on first use; nullptr without an application.
    // Call on the application's thread.
    static PcmPlayer* Instance();

    // Runs f on the player's thread if a player exists; false otherwise. Any thread.
    static bool Post(std::function<void(PcmPlayer&)> f);

    // Starts at once, mixed with whatever already plays. `done` runs on the player's thread
    // once the block has been played, or could not be (no device, output error), never
    // inside this call.
    void Play(QByteArray pcm, int sampleRate, int channels, std::function<void()> done = {});

private:
    class Voice;

    explicit PcmPlayer(QObject* parent);
    ~PcmPlayer() override;
    void Finish(Voice* voice);

    std::list<Voice*> voices_;
};

}  // namespace platform
