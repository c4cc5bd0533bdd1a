// libFuzzer target: data from another program hovering over a box and dropped on it.

#include "FuzzMain.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Pictures are pixmaps, which need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drop_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    vz::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vz::fuzz::runInput(vz::fuzz::checkDrop, data, size);
    return 0;
}
