#include "app/QtServices.h"

#include "app/PlayableWav.h"
#include "app/SoundOutput.h"
#include "forms/ProgramTexts.h"
#include "ui/FormWindow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QPluginLoader>
#include <QWindow>

namespace vz {

QtServices::QtServices(QString soundPlugin) : soundPlugin_(std::move(soundPlugin)) {}

QtServices::~QtServices() = default;

void QtServices::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, programText(applicationTitle), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, whatever the desktop's habit
    // In front of the page that raised it, under every window manager: a box that names no window
    // as its own is kept in front of nothing in particular, and a raise of its page (by a pager,
    // say) would bury it under the page. The box keeps no parent widget, so it stays
    // application-modal and apart from whatever happens to its page.
    if (QWidget* page = FormWindow::front()) {
        box.winId();
        box.windowHandle()->setTransientParent(page->windowHandle());
    }
    box.exec();
}

void QtServices::playSoundCue(const QString& fileName)
{
    // A new cue cuts off the one still playing, even one that cannot be played itself.
    if (player_)
        player_->stop();
    const QString path = QDir::current().absoluteFilePath(fileName);
    if (!isPlayableWav(path)) {
        alert();
        return;
    }
    loadSoundOutput();
    if (player_)
        player_->play(path);
    else
        alert();
}

void QtServices::loadSoundOutput()
{
    if (soundOutputLoaded_)
        return;
    soundOutputLoaded_ = true;
    // A plugin that is missing, does not load or is not ours leaves the program with the alert sound.
    QString problem = QCoreApplication::translate("QtServices", "the sound plugin is not installed");
    if (!soundPlugin_.isEmpty()) {
        QPluginLoader loader(soundPlugin_);
        QObject* plugin = loader.instance();
        if (auto* output = qobject_cast<SoundOutput*>(plugin)) {
            player_ = output->createPlayer(this, [this] { alert(); });
            return;
        }
        problem = plugin ? QCoreApplication::translate("QtServices", "%1 is no sound plugin").arg(soundPlugin_)
                         : loader.errorString();
    }
    qWarning("%s", qPrintable(QCoreApplication::translate("QtServices", "vozarovoza: sounds give the alert sound: %1")
                                  .arg(problem)));
}

void QtServices::prepareSoundOutput()
{
    loadSoundOutput();
    if (player_)
        player_->prepare();
}

QString QtServices::installedSoundPlugin()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char* folder : {".", VZ_SOUND_PLUGIN_FROM_PROGRAM}) {
        const QString path = programFolder.filePath(QStringLiteral("%1/%2").arg(QLatin1String(folder),
                                                                                 QLatin1String(VZ_SOUND_PLUGIN_FILE)));
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

void QtServices::alert() { QApplication::beep(); }

void QtServices::setBusyPointer(bool on)
{
    if (on == busy_)
        return;
    busy_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtServices::endEventLoop() { QCoreApplication::exit(0); }

}  // namespace vz
