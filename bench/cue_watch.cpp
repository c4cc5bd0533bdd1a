// The first sound cue's way from a handler to the audio device, watched from outside the program:
// starts it, waits until its first window has been on the screen for a while, presses Return there
// (the title page opens with the focus on "Exit Program", whose first act is the "think.wav" cue),
// and prints the milliseconds from the key press until the sound server has the program's stream.
// Needs a sound server and its `pactl`.
// Usage: cue_watch <wait ms> <program> [arguments...]

#include "XWatch.h"

#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace xwatch;

namespace {

// `pactl subscribe` in a child process, and the time its first new playback stream was told.
class StreamWatch {
public:
    StreamWatch()
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            execlp("pactl", "pactl", "subscribe", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        close(out[1]);
        reader_ = std::thread([this, fd = out[0]] {
            FILE* lines = fdopen(fd, "r");
            char line[256];
            while (lines && std::fgets(line, sizeof line, lines))
                if (std::strstr(line, "'new' on sink-input") && newStreamAt_.load() < 0)
                    newStreamAt_ = millisecondsSince(origin_);
            if (lines)
                std::fclose(lines);
        });
    }
    ~StreamWatch()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
    }

    // Milliseconds from the origin to the first new stream, or a negative number.
    double newStreamAt() const { return newStreamAt_.load(); }
    Clock::time_point origin() const { return origin_; }

private:
    pid_t pid_ = -1;
    std::thread reader_;
    const Clock::time_point origin_ = Clock::now();
    std::atomic<double> newStreamAt_{-1};
};

void pressReturn(Display* display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    XKeyEvent key{};
    key.display = display;
    key.window = focus;
    key.root = DefaultRootWindow(display);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_Return);
    key.time = CurrentTime;
    for (int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(display, focus, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&key));
    }
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cue_watch <wait ms> <program> [arguments...]\n");
        return 2;
    }
    Display* display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "cue_watch: cannot open the display\n");
        return 2;
    }
    StreamWatch streams;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // pactl has connected
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(argv + 2);
    if (!firstWindow(display, pid, start)) {
        std::fprintf(stderr, "cue_watch: %s showed no window\n", argv[2]);
        stop(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
    if (streams.newStreamAt() >= 0) {
        std::fprintf(stderr, "cue_watch: a stream started before the key was pressed\n");
        stop(pid);
        return 1;
    }
    const double pressedAt = millisecondsSince(streams.origin());
    pressReturn(display);
    while (streams.newStreamAt() < 0 && millisecondsSince(streams.origin()) - pressedAt < 5000)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    stop(pid);
    XCloseDisplay(display);
    if (streams.newStreamAt() < 0) {
        std::fprintf(stderr, "cue_watch: no sound stream within 5 s of the key\n");
        return 1;
    }
    std::printf("%.2f\n", streams.newStreamAt() - pressedAt);
    return 0;
}
