#include "ui/Announcer.h"

#include <QAccessible>

namespace vz {

Announcer::Announcer(QWidget* window) : QWidget(window), notification_(new QWidget(this))
{
    setObjectName(QStringLiteral("statusLine"));
    // A pixel in the window's corner that draws nothing and takes no click: a screen reader looks
    // for a status line among what is on screen.
    for (QWidget* part : {static_cast<QWidget*>(this), notification_}) {
        part->setGeometry(0, 0, 1, 1);
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setAttribute(Qt::WA_NoSystemBackground);
    }
    // Its notification comes with the first announcement.
    notification_->hide();
}

void Announcer::forget()
{
    words_.clear();
    notification_->hide();
}

void Announcer::announce(const QString& words)
{
    words_ = words;
    // A notification that comes into sight is read out, with its words as they are now.
    if (notification_->isHidden()) {
        notification_->show();
        return;
    }
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace vz
