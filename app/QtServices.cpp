#include "app/QtServices.h"

#include "app/SoundOutput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPluginLoader>
#include <QtEndian>

#include <cstring>

namespace vz {

QtServices::QtServices(QString soundPlugin) : soundPlugin_(std::move(soundPlugin)) {}

QtServices::~QtServices() = default;

void QtServices::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, whatever the desktop's habit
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
    QString problem = QStringLiteral("the sound plugin is not installed");
    if (!soundPlugin_.isEmpty()) {
        QPluginLoader loader(soundPlugin_);
        QObject* plugin = loader.instance();
        if (auto* output = qobject_cast<SoundOutput*>(plugin)) {
            player_ = output->createPlayer(this, [this] { alert(); });
            return;
        }
        problem = plugin ? QStringLiteral("%1 is no sound plugin").arg(soundPlugin_) : loader.errorString();
    }
    qWarning("vozarovoza: sounds give the alert sound: %s", qPrintable(problem));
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

bool QtServices::isPlayableWav(const QString& path)
{
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    int frameSize = 0;  // bytes per sample frame, once a usable "fmt " chunk is seen
    // Walk the chunks: a usable "fmt " must come before a non-empty "data".
    while (true) {
        char chunk[8];
        if (file.read(chunk, 8) < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
        const qint64 next = file.pos() + size + (size % 2);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];  // the rest of the chunk, if any, is not needed
            if (size < 16 || file.read(fmt, 16) < 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            const bool formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 &&
                                  channels <= 8 && rate >= 1000 && rate <= 384000 &&
                                  (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            frameSize = formatOk ? channels * bits / 8 : 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Qt Multimedia waits for ever for samples that are missing or end inside a frame,
            // and while one effect waits, deleting any other one blocks.
            return frameSize > 0 && size > 0 && size % frameSize == 0 && size <= file.bytesAvailable();
        }
        if (!file.seek(next))
            return false;
    }
}

}  // namespace vz
