#pragma once

// A window's status line for screen readers: what just happened that no control's name says, such
// as a symbol picked up, put down or put back. A screen reader hears each announcement as it is
// made, and reads the last one again as the window's status bar. On screen it is a pixel that
// draws nothing, takes no click and never the focus.

#include <QWidget>

namespace vz {

class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& words);
    // Leaves nothing to read: for a window that is gone, whose news is old when it comes back.
    void forget();
    // The last announcement; empty until the first.
    const QString& words() const { return words_; }
    // What carries the words: a notification inside this status bar.
    QWidget& notification() const { return *notification_; }

private:
    QWidget* notification_;
    QString words_;
};

}  // namespace vz
