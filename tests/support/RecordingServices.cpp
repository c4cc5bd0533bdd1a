/*
 * Appends each call to one trace, so a test can compare both the calls and their order.
 */
#include "support/RecordingServices.h"

namespace vz::test {

void RecordingServices::showMessage(const QString& text)
{
    trace << QStringLiteral("message ") + text;
    // Runs after the message is noted, so calls it causes follow it in the trace.
    if (whileMessageShown)
        whileMessageShown();
}

void RecordingServices::playSoundCue(const QString& fileName) { trace << QStringLiteral("sound ") + fileName; }

void RecordingServices::setBusyPointer(bool on)
{
    busy = on;
    trace << (on ? QStringLiteral("pointer on") : QStringLiteral("pointer off"));
}

void RecordingServices::endEventLoop()
{
    ++ends;
    trace << QStringLiteral("end");
}

}  // namespace vz::test
