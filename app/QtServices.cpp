#include "app/QtServices.h"

#include "app/PlayableWav.h"
#include "ui/FormWindow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>
#include <QWindow>

namespace vz {

QtServices::QtServices() = default;

QtServices::~QtServices() = default;

void QtServices::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok);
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

}  // namespace vz
