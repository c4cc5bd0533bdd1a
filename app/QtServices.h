#pragma once

#include "app/Services.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace vz {

// The real services: QMessageBox, Qt Multimedia, the override cursor and the event loop.
class QtServices : public QObject, public Services {
public:
    QtServices();
    ~QtServices() override;

    void showMessage(const QString& text) override;
    void playSoundCue(const QString& fileName) override;
    void setBusyPointer(bool on) override;
    void endEventLoop() override;

private:
    QPointer<QSoundEffect> playing_;
    bool busy_ = false;
};

}  // namespace vz
