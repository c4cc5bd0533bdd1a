// Starts a program and watches the X server from outside it, then terminates it. Prints three
// figures: the milliseconds from the start until the program's first window is viewable (mapped by
// the window manager); the milliseconds until that window's part of the screen, frame included,
// shows the pixels it keeps (drawn, placed and framed); and the program's peak resident memory in
// KiB at the end. The screen is read until it has stayed the same for <settle ms>; the program
// itself is not changed or told anything.
// Usage: show_watch <settle ms> <program> [arguments...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Windows vanish while they are looked at; that is no error here.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

long windowPid(Display* display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The window manager's frame around a client window: its ancestor just below the root.
Window topLevelOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

// What the screen shows of a window: where its frame stands and a digest of the pixels there.
struct Look {
    int x = 0, y = 0;
    unsigned int width = 0, height = 0;
    std::uint64_t digest = 0;
    bool operator==(const Look&) const = default;
};

Look lookOf(Display* display, Window client)
{
    Look look;
    const Window frame = topLevelOf(display, client);
    Window root = 0;
    unsigned int border = 0, depth = 0;
    if (!XGetGeometry(display, frame, &root, &look.x, &look.y, &look.width, &look.height, &border, &depth))
        return look;
    XImage* image = XGetImage(display, root, look.x, look.y, look.width, look.height, AllPlanes, ZPixmap);
    if (!image)
        return look;
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
    const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
    for (long i = 0, n = long(image->bytes_per_line) * image->height; i < n; ++i)
        digest = (digest ^ bytes[i]) * 1099511628211ull;
    XDestroyImage(image);
    look.digest = digest;
    return look;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: show_watch <settle ms> <program> [arguments...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "show_watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    // Every top-level window is created as a child of the root, before any window manager takes it.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("show_watch: exec");
        std::_Exit(127);
    }

    std::vector<Window> candidates;
    Window shownWindow = 0;
    const auto findShownWindow = [&] {
        for (Window window : candidates)
            if (isViewable(display, window) && windowPid(display, window) == pid)
                shownWindow = window;
    };
    while (!shownWindow) {
        if (Clock::now() - start > std::chrono::seconds(20) || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "show_watch: %s showed no window\n", argv[2]);
            stop(pid);
            return 1;
        }
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // It may be mapped before its own map events were asked for, hence the look right away.
            candidates.push_back(event.xcreatewindow.window);
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            findShownWindow();
        } else if (event.type == MapNotify) {
            findShownWindow();
        }
    }
    const auto sinceStart = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    const double mappedMs = sinceStart();

    // Read the window's part of the screen over and over; it has settled once it has looked the same
    // for the settle time, and it was drawn when it first looked that way.
    // With SHOW_WATCH_TRACE set, every change of the window's look is told on the error output.
    const bool trace = std::getenv("SHOW_WATCH_TRACE") != nullptr;
    Look settled = lookOf(display, shownWindow);
    double settledSinceMs = sinceStart();
    while (sinceStart() - settledSinceMs < settleMs) {
        const double at = sinceStart();
        const Look now = lookOf(display, shownWindow);
        if (!(now == settled)) {
            settled = now;
            settledSinceMs = at;
            if (trace)
                std::fprintf(stderr, "%8.2f ms  %dx%d at %d,%d  %016llx\n", at, settled.width, settled.height,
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
