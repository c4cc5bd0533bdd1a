// Starts a program and watches the X server from outside it: prints the milliseconds from the
// start until the program's first window is viewable, and its peak resident memory a moment later;
// then terminates it. The program itself is not changed or told anything.
// Usage: show_watch <settle ms> <program> [arguments...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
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
    const auto shownWindow = [&]() -> bool {
        for (Window window : candidates)
            if (isViewable(display, window) && windowPid(display, window) == pid)
                return true;
        return false;
    };
    bool shown = false;
    while (!shown) {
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
            shown = shownWindow();
        } else if (event.type == MapNotify) {
            shown = shownWindow();
        }
    }
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKiB = peakResidentKiB(pid);
    stop(pid);
    XCloseDisplay(display);
    std::printf("%.2f %ld\n", shownMs, peakKiB);
    return 0;
}
