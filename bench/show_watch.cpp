// Starts a program and watches the X server from outside it, then terminates it. Prints three
// figures: the milliseconds from the start until the program's first window is viewable (mapped by
// the window manager); the milliseconds until that window's part of the screen, frame included,
// shows the pixels it keeps (drawn, placed and framed); and the program's peak resident memory in
// KiB at the end. The screen is read until it has stayed the same for <settle ms>.
// With SHOW_WATCH_TRACE set, every change of the window's look is told on the error output.
// Usage: show_watch <settle ms> <program> [arguments...]

#include "XWatch.h"

#include <cstdio>
#include <cstdlib>

using namespace xwatch;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: show_watch <settle ms> <program> [arguments...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "show_watch: cannot open the display\n");
        return 2;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(argv + 2);
    const Window window = firstWindow(display, pid, start);
    if (!window) {
        std::fprintf(stderr, "show_watch: %s showed no window\n", argv[2]);
        stop(pid);
        return 1;
    }
    const double mappedMs = millisecondsSince(start);

    // Read the window's part of the screen over and over; it has settled once it has looked the same
    // for the settle time, and it was drawn when it first looked that way.
    const bool trace = std::getenv("SHOW_WATCH_TRACE") != nullptr;
    Look settled = lookOf(display, window);
    double settledSinceMs = millisecondsSince(start);
    while (millisecondsSince(start) - settledSinceMs < settleMs) {
        const double at = millisecondsSince(start);
        const Look now = lookOf(display, window);
        if (!(now == settled)) {
            settled = now;
            settledSinceMs = at;
            if (trace)
                std::fprintf(stderr, "%8.2f ms  %ux%u at %d,%d  %016llx\n", at, settled.width, settled.height,
                             settled.x, settled.y, static_cast<unsigned long long>(settled.digest));
        }
        if (at > 20000) {
            std::fprintf(stderr, "show_watch: %s never settled\n", argv[2]);
            stop(pid);
            return 1;
        }
    }

    const long peakKiB = peakResidentKiB(pid);
    stop(pid);
    XCloseDisplay(display);
    std::printf("%.2f %.2f %ld\n", mappedMs, settledSinceMs, peakKiB);
    return 0;
}
