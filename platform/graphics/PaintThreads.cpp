/*
 * Keeps one thread pointer in an atomic and says yes when the global pool is asked about that
 * thread. Questions about another thread or pool go on to the library's own function, looked up
 * once.
 */
#include "platform/graphics/PaintThreads.h"

#include <dlfcn.h>

#include <atomic>

#include <QThread>
#include <QThreadPool>

namespace platform {

namespace {

std::atomic<const QThread*> g_inPlace{nullptr};

using ContainsFn = bool (*)(const QThreadPool*, const QThread*);
ContainsFn RealContains() {
    static const auto contains = reinterpret_cast<ContainsFn>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return contains;
}

}  // namespace

void PaintInPlaceOnThisThread(bool inPlace) {
    const QThread* self = QThread::currentThread();
    // Clearing works only while this thread is the one stored, so a thread that never asked cannot
    // undo another's choice.
    if (inPlace)
        g_inPlace.store(self);
    else
        g_inPlace.compare_exchange_strong(self, nullptr);
}

}  // namespace platform

// The pool's own question, as Qt's GUI library reaches it.
bool QThreadPool::contains(const QThread* thread) const {
    if (thread && thread == platform::g_inPlace.load() && this == QThreadPool::globalInstance()) return true;
    const platform::ContainsFn real = platform::RealContains();
    return real ? real(this, thread) : true;
}
