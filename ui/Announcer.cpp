#include "ui/Announcer.h"

#include <QAccessible>

namespace vz {

Announcer::Announcer(QWidget* window) : QWidget(window), notification_(new QWidget(this))
{
    setObjectName(QStringLiteral("statusLine"));
    // Never shown: a window shown or hidden tells a reader of each child that comes or goes, and
    // this one has nothing to say then.
    for (QWidget* part : {static_cast<QWidget*>(this), notification_}) {
        part->setGeometry(0, 0, 0, 0);
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->hide();
    }
}

void Announcer::announce(const QString& words)
{
    words_ = words;
    // A notification that comes into sight is read out; its words are read as the reader asks for
    // them, so the event needs nothing but the notification itself.
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace vz
