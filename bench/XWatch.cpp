/*
 * Starts a program under X and watches it from outside: waits for its first window, records how
 * that looks and reads its peak memory. openDisplay comes before launch, since firstWindow learns
 * of windows only from the creation events selected there. lookOf takes the window that
 * firstWindow found, and peakResidentKiB needs the process still running, so it comes before stop.
 */
#include "XWatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace xwatch {

namespace {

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
    // Xlib hands over a property of format 32 as an array of long, even where long has 64 bits,
    // hence the cast. A window without the property leaves pid at -1, which matches no launched
    // process.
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

}  // namespace

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Display* openDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    XSetErrorHandler(ignoreXErrors);
    // Every top-level window is created as a child of the root, before any window manager takes it.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

pid_t launch(char** argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("exec");
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent, which are the parent's to deal with.
        std::_Exit(127);
    }
    return pid;
}

Window firstWindow(Display* display, pid_t pid, Clock::time_point start)
{
    const Window root = DefaultRootWindow(display);
    std::vector<Window> candidates;
    // All candidates are looked at again each time, as a window may be mapped or get its process
    // id well after its creation.
    const auto shown = [&]() -> Window {
        for (Window window : candidates)
            if (isViewable(display, window) && windowPid(display, window) == pid)
                return window;
        return 0;
    };
    for (;;) {
        // Besides the 20 seconds, the end of the process stops the search; waitpid does not block
        // here, but it reaps a process that has ended.
        if (Clock::now() - start > std::chrono::seconds(20) || waitpid(pid, nullptr, WNOHANG) == pid)
            return 0;
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            // Waits at most 50 ms, so that the timeout and the end of the process are noticed even
            // when no event arrives.
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // It may be mapped before its own map events were asked for, hence the look right away.
            candidates.push_back(event.xcreatewindow.window);
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        } else if (event.type != MapNotify) {
            continue;
        }
        if (const Window window = shown())
            return window;
    }
}

Look lookOf(Display* display, Window client)
{
    Look look;
    // The frame is a child of the root, so its x and y are root coordinates, as reading the image
    // from the root needs.
    const Window frame = topLevelOf(display, client);
    Window root = 0;
    unsigned int border = 0, depth = 0;
    if (!XGetGeometry(display, frame, &root, &look.x, &look.y, &look.width, &look.height, &border, &depth))
        return look;
    // The pixels come from the root, so whatever covers the frame on the screen enters the digest
    // too.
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
    // Reaps the killed process, so that no zombie stays behind.
    waitpid(pid, nullptr, 0);
}

}  // namespace xwatch
