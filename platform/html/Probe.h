#pragma once
// Part of laying a page out: the page tried first in a process of its own, under limits of
// time and memory, so that a page Qt's layout would never finish with, or would take all the
// memory for, costs the viewer nothing but that process. The probe gets exactly what the
// viewer lays out itself: the page as checked, and each picture and style sheet as the
// viewer read them, asked for by name; it reads no file.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/html/PageDocument.h"

namespace platform::html {

// The stack a page is laid out on: in the probe, its main thread's, whatever the user's limit;
// in the viewer, at least that, so that a page the probe laid out cannot run out of it there.
inline constexpr std::size_t kLayoutStack = std::size_t(8) << 20;

struct ProbeLimits {
    double seconds = 10;                      // of processor time
    std::size_t bytes = std::size_t(768) << 20;  // of memory
    // The viewer and its probe together: a probe is held to what the viewer leaves of this.
    std::size_t together = std::size_t(1) << 30;
};

struct ProbeResult {
    bool laidOut = false;
    std::string why;  // when it was not, in words for stderr
    FirstScreenDrawn screen;  // none when the probe drew none
};

// Lays the page out in the probe process at the look's width, and draws its first screen. Its pictures and style sheets
// come from `fetch`, called on this thread. Ends the probe as soon as `*drop` is set.
ProbeResult Probe(const PageSource& source, const PageLook& look, const ResourceFetch& fetch,
                  const ProbeLimits& limits, const std::atomic<bool>& drop);

// Starts a probe process for the next page to take, so that its start, which is most of what a
// small page's probe costs, is done meanwhile: as early as the program may, before its
// application object is made. It ends with the thread that calls this.
void StartProbeAhead();

// The probe program: by default the one beside the running program.
void SetProbeProgram(const std::filesystem::path& program);
std::filesystem::path ProbeProgram();

// The probe process's side: reads the page from `fd`, lays it out, says so, and returns the
// exit code. Made in place of the viewer's window, without a display.
int RunProbe(int argc, char** argv);

}  // namespace platform::html
