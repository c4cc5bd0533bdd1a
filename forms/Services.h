#pragma once

// The services that block, make a sound or end the program, behind one small interface so that
// tests can watch them without a person. QtServices (app/) is the real one.

#include <QString>

namespace vz {

class Services {
public:
    virtual ~Services() = default;

    // Application-modal box: the text, one OK button, no icon, the application's title.
    // Returns once the user has dismissed it.
    virtual void showMessage(const QString& text) = 0;

    // Starts a WAV file, named without a directory, from the current directory, and returns at
    // once. A new cue cuts off one still playing; a missing or broken file gives the alert sound.
    virtual void playSoundCue(const QString& fileName) = 0;

    // The program-wide hourglass: on or off, not a stack.
    virtual void setBusyPointer(bool on) = 0;

    // Leaves the event loop with exit status 0.
    virtual void endEventLoop() = 0;
};

}  // namespace vz
