#pragma once

// The way to the loudspeaker, kept in a plugin of its own: the program starts without loading
// Qt Multimedia and the audio libraries beneath it, and loads the plugin once its first window is
// on screen, or for the first cue if that comes sooner.

#include <QString>
#include <QtPlugin>

#include <functional>

class QObject;

namespace vz {

// Plays one sound file at a time.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts a WAV file that has passed the file check, and returns at once.
    virtual void play(const QString& path) = 0;
    // Cuts off the sound still playing, if any.
    virtual void stop() = 0;
    // Sets up the way to the loudspeaker ahead of the first sound, so that it starts sooner.
    virtual void prepare() = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A player owned by `parent`; `alert` gives the alert sound for a file that fails after all.
    virtual SoundPlayer* createPlayer(QObject* parent, std::function<void()> alert) = 0;
};

}  // namespace vz

#define VZ_SOUND_OUTPUT_IID "org.vozarovoza.SoundOutput/1"
Q_DECLARE_INTERFACE(vz::SoundOutput, VZ_SOUND_OUTPUT_IID)
