// libFuzzer target: the check that decides whether a sound cue plays its file.

#include "FuzzMain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vz::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vz::fuzz::runInput(vz::fuzz::checkWav, data, size);
    return 0;
}
