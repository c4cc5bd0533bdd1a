#include "app/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace vz {

QtServices::QtServices() = default;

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
    // A new cue cuts off the one still playing. A failed effect stays failed, so each cue gets
    // an effect of its own.
    if (playing_) {
        playing_->stop();
        playing_->deleteLater();
    }
    const QString path = QDir::current().absoluteFilePath(fileName);
    if (!isPlayableWav(path)) {
        QApplication::beep();
        return;
    }
    auto* effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            QApplication::beep();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    playing_ = effect;
}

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    bool formatOk = false;
    // Walk the chunks: a usable "fmt " must come before a non-empty "data".
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            if (size < 16)
                return false;
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 && channels <= 8 &&
                       rate >= 1000 && rate <= 384000 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (size % 2)
                file.read(1);
        } else if (chunk.startsWith("data")) {
            return formatOk && size > 0 && file.bytesAvailable() > 0;
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return false;
        }
    }
}

}  // namespace vz
