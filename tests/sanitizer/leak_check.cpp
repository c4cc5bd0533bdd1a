// What the sanitized run's leak check must do, whatever the machine's libraries: report a block
// that nothing holds ("leak"), and neither report nor crash on blocks that threads hold in static
// and in dynamic thread-local storage, a thread of a library loaded with dlopen among them ("tls").
// Usage: leak_check {leak|tls} TLS_HOLDER_LIBRARY

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

thread_local void* heldStatically = nullptr;
void* volatile sink = nullptr;
std::mutex mutex;
std::condition_variable changed;
bool holding = false;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: leak_check {leak|tls} TLS_HOLDER_LIBRARY\n");
        return 2;
    }
    if (std::strcmp(argv[1], "leak") == 0) {
        sink = std::malloc(33);
        sink = nullptr;
        return 0;
    }
    void* library = dlopen(argv[2], RTLD_NOW);
    auto* hold = library ? reinterpret_cast<void (*)()>(dlsym(library, "holdInThreadLocal")) : nullptr;
    if (!hold) {
        std::fprintf(stderr, "leak_check: %s\n", dlerror());
        return 2;
    }
    hold();
    heldStatically = std::malloc(44);
    // A thread that holds both kinds and is still running when the leak check looks, at exit.
    std::thread([hold] {
        hold();
        heldStatically = std::malloc(44);
        {
            std::lock_guard lock(mutex);
            holding = true;
        }
        changed.notify_one();
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return holding; });
    return 0;
}
