#include "platform/audio/Speech.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/KanaReader.h"
#include "platform/audio/PcmPlayer.h"
#include "platform/audio/SpeechText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <espeak-ng/espeak_ng.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr const char* kEnglishVoice = "en-us";
constexpr const char* kFrenchVoice = "fr";
constexpr const char* kJapaneseVoice = "ja";
// Silence added after each utterance: at 22050 Hz, 22050 * 250 / 1000 gives 5512 samples, or 11024
// bytes.
constexpr int kPauseMs = 250;

const char* LatinVoice(Language language) {
    return language == Language::French ? kFrenchVoice : kEnglishVoice;
}

// A text to say and the language of its Latin letters.
struct Request {
    std::string text;
    Language latin = Language::English;
};

struct Utterance {
    std::string voice;
    std::string text;  // as handed to the synthesiser: kanji already read
    std::vector<int16_t> pcm;
    int sampleRate = 0;
};

// Texts handed to Speak and not yet played through or dropped.
std::atomic<int> g_pending{0};

void LogUtterance(const Utterance& u) {
    AudioLog::Add("speech:" + u.voice + ":" + u.text + ":" + std::to_string(u.pcm.size()));
}

// On the GUI thread: says the synthesised utterances one after another.
class UtteranceQueue {
public:
    // Runs on the player's thread through PcmPlayer::Post, which is why the queue has no lock.
    static void Add(PcmPlayer& player, std::shared_ptr<Utterance> u) {
        auto& q = Instance();
        // The QPointer turns null when its player is destroyed, so a new player differs even at
        // the same address. The old player's callbacks went with it, so their share of the count
        // is taken off here: two waiting and one playing make 3.
        if (q.owner_ != &player) {
            // The application that held the earlier queue is gone, and its player with it.
            g_pending -= int(q.waiting_.size()) + (q.playing_ ? 1 : 0);
            q.waiting_.clear();
            q.playing_ = false;
            q.owner_ = &player;
        }
        q.waiting_.push_back(std::move(u));
        if (!q.playing_)
            q.PlayNext(player);
    }

private:
    static UtteranceQueue& Instance() {
        static UtteranceQueue queue;
        return queue;
    }

    void PlayNext(PcmPlayer& player) {
        if (waiting_.empty()) {
            playing_ = false;
            return;
        }
        const std::shared_ptr<Utterance> u = waiting_.front();
        waiting_.pop_front();
        playing_ = true;
        // Logged when its turn comes, so the log follows the order of playing; the sample count
        // leaves out the pause added below.
        LogUtterance(*u);
        QByteArray pcm(reinterpret_cast<const char*>(u->pcm.data()),
                       qsizetype(u->pcm.size() * sizeof(int16_t)));
        // The next utterance starts when the server has this one, which it still has to
        // play out; the pause keeps the two apart.
        pcm.append(qsizetype(u->sampleRate * kPauseMs / 1000 * sizeof(int16_t)), '\0');
        // Play runs this callback later from the event loop, never inside the call, so a long
        // queue does not nest PlayNext calls. Busy can turn false while the last utterance is
        // still being heard.
        player.Play(std::move(pcm), u->sampleRate, 1, [this, &player] {
            --g_pending;
            PlayNext(player);
        });
    }

    QPointer<PcmPlayer> owner_;
    std::deque<std::shared_ptr<Utterance>> waiting_;
    bool playing_ = false;
};

// espeak-ng and MeCab live on a thread of their own, so that loading them and synthesising
// never holds up the GUI. It is joined when the plugin's statics go at exit, and hands its
// sound to the player only while the player lives (platform/core/Threads.h).
class Synthesiser {
public:
    static Synthesiser& Instance() {
        // The log is made first so that it outlives the thread, which writes to it until joined.
        AudioLog::Enabled();
        static Synthesiser synthesiser;
        return synthesiser;
    }

    void Add(Request request) {
        {
            std::lock_guard lock(mutex_);
            texts_.push_back(std::move(request));
        }
        wake_.notify_one();
    }

private:
    // Joined by the destructor, as the plugin's statics go at exit (platform/core/Threads.h).
    Synthesiser() : thread_([this] { Run(); }) {}

    // A synthesis under way is finished before join returns; texts still queued are dropped.
    // Setting stop_ under the mutex keeps Run from missing it between its test and its wait.
    ~Synthesiser() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Run() {
        while (true) {
            Request request;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !texts_.empty(); });
                if (stop_)
                    break;
                request = std::move(texts_.front());
                texts_.pop_front();
            }
            // Shared because the std::function given to Post must be copyable, and because the
            // utterance is still needed here when Post refuses it.
            auto u = std::make_shared<Utterance>();
            if (!Synthesise(request, *u)) {
                --g_pending;
                continue;
            }
            const bool posted = PcmPlayer::Post(
                [u](PcmPlayer& player) { UtteranceQueue::Add(player, u); });
            if (!posted) {  // no application, or it has just quit
                // The queue, which otherwise logs an utterance, never gets this one.
                LogUtterance(*u);
                --g_pending;
            }
        }
        if (espeakReady_)
            espeak_ng_Terminate();
    }

    // Tries once and remembers the outcome: after a failure each later text is dropped without
    // another attempt or report.
    bool StartEspeak() {
        if (espeakTried_)
            return espeakReady_;
        espeakTried_ = true;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK)
            status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            char message[256] = "";
            espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
            AudioLog::Report("speech-engine", std::string("espeak-ng cannot start: ") + message +
                                                  "; nothing is spoken");
            return false;
        }
        espeak_SetSynthCallback(&Synthesiser::OnSamples);
        sampleRate_ = espeak_ng_GetSampleRate();
        espeakReady_ = true;
        return true;
    }

    // Loaded at the first Japanese run, so other texts never wait for MeCab. A failure is
    // remembered too, and the null it leaves makes Synthesise pass the run on unread.
    const KanaReader* Reader() {
        if (!readerTried_) {
            readerTried_ = true;
            std::string error;
            reader_ = KanaReader::Create(&error);
            if (!reader_)
                AudioLog::Report("kana-reader", "MeCab cannot start: " + error +
                                                    "; kanji are spoken as written");
        }
        return reader_.get();
    }

    bool UseVoice(const char* name) {
        if (voice_ == name)
            return true;
        if (espeak_ng_SetVoiceByName(name) != ENS_OK) {
            AudioLog::Report(std::string("speech-voice:") + name,
                             std::string("espeak-ng has no voice \"") + name + "\"");
            // Forgets the earlier name as well, so the next run sets its voice anew instead of
            // trusting what the engine holds.
            voice_.clear();
            return false;
        }
        voice_ = name;
        return true;
    }

    // Fills u run by run and returns false when no samples came out, in which case Run neither
    // logs nor plays it.
    bool Synthesise(const Request& request, Utterance& u) {
        if (!StartEspeak())
            return false;
        u.sampleRate = sampleRate_;
        const char* latinVoice = LatinVoice(request.latin);
        // One name stands for the whole text in the log: a mixed text is logged as "ja" although
        // its Latin runs use the other voice.
        u.voice = HasJapanese(request.text) ? kJapaneseVoice : latinVoice;
        for (const SpeechRun& run : SplitForVoices(request.text)) {
            std::string said = run.text;
            if (run.japanese)
                if (const KanaReader* reader = Reader())
                    said = reader->Read(run.text);
            // Added before the voice is chosen, so the logged text includes runs that no voice
            // could speak.
            u.text += said;
            if (!UseVoice(run.japanese ? kJapaneseVoice : latinVoice))
                continue;
            // In synchronous mode OnSamples is called within espeak_ng_Synthesize, so the target
            // is needed just for that call. Successive runs append to the same pcm.
            samples_ = &u.pcm;
            espeak_ng_Synthesize(said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, nullptr);
            samples_ = nullptr;
        }
        return !u.pcm.empty();
    }

    // Called repeatedly with pieces of the sound; espeak-ng marks the end with a null wav.
    // Returning 0 lets the synthesis go on.
    static int OnSamples(short* wav, int count, espeak_EVENT*) {
        if (wav && count > 0 && samples_)
            samples_->insert(samples_->end(), wav, wav + count);
        return 0;
    }

    // Static because the callback is a plain function without an object; only the synthesiser's
    // thread uses it.
    static inline std::vector<int16_t>* samples_ = nullptr;

    // Guards texts_ and stop_; the engine and reader members below belong to the thread while it
    // runs and need no lock.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> texts_;
    bool stop_ = false;

    bool espeakTried_ = false;
    bool espeakReady_ = false;
    int sampleRate_ = 0;
    std::string voice_;
    bool readerTried_ = false;
    std::unique_ptr<KanaReader> reader_;

    std::thread thread_;  // last, so that it starts after everything it uses
};

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void Speech::Speak(const std::string& utf8Text, Language latin) {
    if (IsBlank(utf8Text))
        return;
    // The player must belong to the GUI thread; the synthesiser posts to it.
    auto* app = QCoreApplication::instance();
    // No return here: without an application the text is still synthesised, and Run logs it.
    if (!app)
        AudioLog::Report("no-application", "sound and speech need a running application; they are silent");
    else if (QThread::currentThread() == app->thread())
        PcmPlayer::Instance();
    // Counted before the request is queued, so the thread cannot take it off first and Busy is
    // true from the start.
    ++g_pending;
    Synthesiser::Instance().Add({utf8Text, latin});
}

bool Speech::Busy() { return g_pending > 0; }

}  // namespace platform
