#pragma once

#include "forms/Services.h"

#include <QStringList>

#include <functional>

namespace vz::test {

// Stands in for the blocking services and writes down every call, in order:
// "pointer on", "pointer off", "sound think.wav", "message <text>", "end".
class RecordingServices : public Services {
public:
    void showMessage(const QString& text) override;
    void playSoundCue(const QString& fileName) override;
    void setBusyPointer(bool on) override;
    void endEventLoop() override;

    QStringList trace;
    bool busy = false;
    int ends = 0;
    // Runs while a message box would be up, as if the user acted meanwhile.
    std::function<void()> whileMessageShown;
};

}  // namespace vz::test
