#pragma once

// Whether a text fits where it is shown: a label's word-wrapped within its inside in its own font,
// a button's caption on one line within the button's face, clear of its edges.

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <climits>

namespace vz::test {

// The room a label's text takes, wrapped within the label's inside width.
inline QSize roomTaken(const QLabel& label)
{
    const QRect inside = label.contentsRect();
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, inside.width(), INT_MAX), Qt::TextWordWrap | label.alignment(), label.text())
        .size();
}

inline bool fits(const QLabel& label)
{
    const QSize room = roomTaken(label);
    return room.width() <= label.contentsRect().width() && room.height() <= label.contentsRect().height();
}

// The caption's room: its advance and the style's margin on either side of it.
inline QSize roomTaken(const QPushButton& button)
{
    const QFontMetrics metrics(button.font());
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return {metrics.horizontalAdvance(button.text()) + margin, metrics.height()};
}

inline bool fits(const QPushButton& button)
{
    const QSize room = roomTaken(button);
    return room.width() <= button.width() && room.height() <= button.height();
}

}  // namespace vz::test
