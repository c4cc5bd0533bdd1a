#pragma once

#include "forms/Services.h"

#include <QObject>

namespace vz {

class SoundPlayer;

// The real services: QMessageBox, the sound plugin, the override cursor and the event loop.
class QtServices : public QObject, public Services {
public:
    // The sound plugin is looked for at `soundPlugin`; by default where the program is installed.
    explicit QtServices(QString soundPlugin = installedSoundPlugin());
    ~QtServices() override;

    void showMessage(const QString& text) override;
    void playSoundCue(const QString& fileName) override;
    void setBusyPointer(bool on) override;
    void endEventLoop() override;

    // Loads the sound plugin now, if that was not done yet, and sets up the audio output, so that
    // the first cue need not wait.
    void prepareSoundOutput();

    // The sound plugin next to the program, or where the program's install puts it.
    static QString installedSoundPlugin();

protected:
    // The desktop's alert sound, for a cue that cannot be played.
    virtual void alert();

private:
    void loadSoundOutput();

    QString soundPlugin_;
    bool soundOutputLoaded_ = false;
    SoundPlayer* player_ = nullptr;  // owned as a child; null when the plugin could not be loaded
    bool busy_ = false;
};

}  // namespace vz
