#pragma once
// Qt's raster engine splits every fill, image conversion or smooth scaling of more than a
// hundred rows into pieces, hands them to Qt's global thread pool and waits for them. For
// small fills (a scroll bar, a frame) handing over costs more than the work: the help
// window's first scroll bar took 4-5 ms that way, 0.5 ms done in place, and every later one
// 1.5 ms against 0.1. The engine does the pieces in place when it is asked from a thread of
// the pool itself, and asks the pool whether it holds the calling thread: this file defines
// QThreadPool::contains for the program that links it (Guidebrows, and the test of it), as
// FontMatchCache.cpp does fontconfig's calls, so that the pool answers yes for the thread
// chosen here. Each piece is the same work either way, so what is drawn does not change.
// Only Qt's GUI library asks that question (Qt's core library answers its own calls
// itself); the real answer is reached through dlsym(RTLD_NEXT). Where it is not found, the
// answer is yes for every thread: all is drawn in place, which never waits on the pool.

namespace platform {

// From now on the calling thread paints, converts and scales in place (or, given false,
// hands large jobs to the pool again).
void PaintInPlaceOnThisThread(bool inPlace = true);

}  // namespace platform
