#pragma once

// Watching a program's windows from outside it, through the X server: start it, find the first
// window it shows, read what the screen shows of it. The program is not changed or told anything.

#include <X11/Xlib.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>

namespace xwatch {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);

// Opens the display and watches for new top-level windows; null when there is no display.
Display* openDisplay();

// Starts a program in a child process.
pid_t launch(char** argv);

// Waits for the program's first viewable window, mapped by the window manager: 0 when the
// program ended or showed none within 20 seconds of `start`.
Window firstWindow(Display* display, pid_t pid, Clock::time_point start);

// What the screen shows of a window: where its frame stands and a digest of the pixels there.
struct Look {
    int x = 0, y = 0;
    unsigned int width = 0, height = 0;
    std::uint64_t digest = 0;
    bool operator==(const Look&) const = default;
};
Look lookOf(Display* display, Window client);

long peakResidentKiB(pid_t pid);

// Ends the program at once.
void stop(pid_t pid);

}  // namespace xwatch
