/*
 * Decodes a whole file through libsndfile into 16-bit samples, then hands that buffer to the
 * PcmPlayer on the application's thread at each play. Open fills the Impl before the Sound exists
 * and nothing changes it afterwards, so plays from several threads need no lock.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/PcmPlayer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>

#include <sndfile.h>

namespace platform {

struct Sound::Impl {
    std::string name;
    QByteArray pcm;  // interleaved 16-bit samples, shared with the plays under way
    int64_t frames = 0;
    int sampleRate = 0;
    int channels = 0;
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::Open(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    auto fail = [&](const std::string& why) {
        AudioLog::Report("sound:" + file.string(), "cannot open the sound " + file.string() + ": " + why);
        return std::shared_ptr<Sound>();
    };

    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf)
        return fail(sf_strerror(nullptr));
    // Closes the file on each return below; a message from sf_strerror(sf) is used before that
    // happens.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(sf, sf_close);

    if (info.frames <= 0 || info.channels <= 0 || info.channels > 8 || info.samplerate <= 0)
        return fail("no sound in it");
    // Our sounds last a second or so; a minute is ample and keeps a broken header harmless.
    if (info.frames > int64_t(info.samplerate) * 60)
        return fail("too long for a sound effect");

    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->sampleRate = info.samplerate;
    impl->channels = info.channels;
    // The checks above bound this size: a minute at 48000 Hz is 2880000 frames, which with 8
    // channels of 2 bytes makes 46080000 bytes.
    impl->pcm.resize(qsizetype(info.frames * info.channels * sizeof(short)));
    const sf_count_t read = sf_readf_short(sf, reinterpret_cast<short*>(impl->pcm.data()), info.frames);
    if (read <= 0)
        return fail(sf_strerror(sf));
    impl->frames = read;
    // The header may promise more frames than could be decoded; the rest of the buffer was never
    // filled and must not be played.
    impl->pcm.resize(qsizetype(read * info.channels * sizeof(short)));
    return std::shared_ptr<Sound>(new Sound(std::move(impl)));
}

void Sound::Play() {
    // Logged before the application is looked for, so the event appears even when nothing can be
    // heard.
    AudioLog::Add("sound:" + impl_->name + ":" + std::to_string(impl_->frames));
    auto* app = QCoreApplication::instance();
    if (!app) {
        AudioLog::Report("no-application", "sound and speech need a running application; they are silent");
        return;
    }
    // Captures the samples and not the Sound, which may be gone when a queued call runs. Copying
    // the QByteArray shares its data.
    auto play = [pcm = impl_->pcm, rate = impl_->sampleRate, channels = impl_->channels] {
        if (auto* player = PcmPlayer::Instance())
            player->Play(pcm, rate, channels);
    };
    if (QThread::currentThread() == app->thread())
        play();
    else
        QMetaObject::invokeMethod(app, play, Qt::QueuedConnection);
}

int64_t Sound::Frames() const { return impl_->frames; }
int Sound::SampleRate() const { return impl_->sampleRate; }
int Sound::Channels() const { return impl_->channels; }

}  // namespace platform
