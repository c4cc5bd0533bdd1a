// A library loaded with dlopen whose thread-local variable holds a heap block: its TLS is dynamic.
#include <cstdlib>

namespace {
thread_local void* held = nullptr;
}

extern "C" void holdInThreadLocal() { held = std::malloc(100); }
