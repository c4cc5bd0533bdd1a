/*
 * Paints opaque labels from pixmaps shared by look. A key built from a label's size, font, colours
 * and text finds its drawing in Qt's pixmap cache. A second, small cache only remembers which
 * looks were drawn before, and a look found there is rendered through an off-screen twin and kept.
 */
#include "ui/KeptLabelDrawings.h"

#include "ui/DrawingKey.h"

#include <QCache>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace vz {

namespace {

// What a framed QLabel of the same look draws: one that is never shown, drawn into a picture.
QPixmap drawnAsQtDrawsIt(const QLabel& label)
{
    QLabel twin(label.text());
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    // The colours this label is drawn in now, whatever the state of the twin's window.
    QPalette colours = label.palette();
    // The twin's window is never active, so all three groups get the label's current brushes;
    // otherwise the twin could come out in inactive colours.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, QPalette::ColorRole(role), label.palette().brush(QPalette::ColorRole(role)));
    twin.setPalette(colours);
    twin.setFont(label.font());
    twin.setEnabled(label.isEnabled());
    // The left margin stands for the border: a margin of 2 gives the twin a sunken panel 2 pixels
    // wide.
    if (const int edge = label.contentsMargins().left()) {
        twin.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        twin.setLineWidth(edge);
    }
    twin.setMargin(label.margin());
    twin.setIndent(label.indent());
    twin.setAlignment(label.alignment());
    twin.setWordWrap(label.wordWrap());
    twin.setTextFormat(label.textFormat());
    twin.setAutoFillBackground(true);
    twin.resize(label.size());
    QPixmap drawn(label.size());
    twin.render(&drawn);
    return drawn;
}

QString drawingKey(const QLabel& label)
{
    const QPalette& colours = label.palette();
    const QMargins edge = label.contentsMargins();
    // Anything that changes the pixels must go into this key, or one label would be painted with
    // another's drawing.
    DrawingKey key(QLatin1String("vz-label"));
    key << quint32(label.width()) << quint32(label.height()) << quint32(label.isEnabled()) << quint32(edge.left())
        << quint32(edge.top()) << quint32(edge.right()) << quint32(edge.bottom()) << quint32(label.margin())
        << quint32(label.indent()) << quint32(label.alignment()) << quint32(label.wordWrap())
        << quint32(label.textFormat()) << label.font().key() << colours.color(QPalette::Window).rgba()
        << colours.color(QPalette::WindowText).rgba() << colours.color(QPalette::Light).rgba()
        << colours.color(QPalette::Dark).rgba() << label.style()->name() << label.text();
    return key.toString();
}

}  // namespace

bool drawKept(QLabel& label)
{
    // Without its own background a label shows what lies beneath it, which the key does not cover.
    if (!label.autoFillBackground() || label.devicePixelRatio() != 1.0)
        return false;
    static QCache<QString, bool> drawnOnce(256);
    const QString key = drawingKey(label);
    QPixmap drawn;
    // When the pixmap cache has dropped a drawing whose look is still remembered, it is made again
    // at once.
    if (!QPixmapCache::find(key, &drawn) && drawnOnce.contains(key)) {
        drawn = drawnAsQtDrawsIt(label);
        QPixmapCache::insert(key, drawn);
    }
    if (!drawn.isNull()) {
        QPainter(&label).drawPixmap(0, 0, drawn);
        return true;
    }
    // The cache owns the bool, whose value is never read; only the key's presence counts.
    drawnOnce.insert(key, new bool(true));
    return false;
}

}  // namespace vz
