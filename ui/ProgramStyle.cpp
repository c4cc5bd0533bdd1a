#include "ui/ProgramStyle.h"

#include "ui/DrawingKey.h"

#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

namespace vz {

namespace {

// Fusion keeps a button's face once drawn, but under the identity of the button's palette, and
// every new widget has a palette of its own: each page built anew drew every face again, and
// filled the pixmap cache with copies. Here a face is kept under what it is drawn from: the
// button's kind, state, size and colours. Fusion draws a face into a transparent picture and lays
// that on the button; drawn into a transparent picture of ours, it is the same picture.
class ButtonFaceCache : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const QString key = element == PE_PanelButtonCommand ? keyFor(*option, *painter, widget) : QString();
        if (key.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QPixmap face;
        if (!QPixmapCache::find(key, &face)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                face = drawnAlone(element, *button, widget);
            else
                face = drawnAlone(element, *option, widget);
            QPixmapCache::insert(key, face);
        }
        painter->drawPixmap(option->rect.topLeft(), face);
    }

private:
    // The element as the base style draws it into a transparent picture of its size.
    template <typename Option>
    QPixmap drawnAlone(PrimitiveElement element, const Option& option, const QWidget* widget) const
    {
        QPixmap face(option.rect.size());
        face.fill(Qt::transparent);
        Option atOrigin(option);
        atOrigin.rect.moveTopLeft({0, 0});
        QPainter painter(&face);
        QProxyStyle::drawPrimitive(element, &atOrigin, &painter, widget);
        return face;
    }

    // What a face is kept under; none (empty) except where Fusion itself draws the face as a picture
    // (one pixel to a pixel, no turning or scaling) and the colours are plain: there the kept face
    // is exactly what Fusion would lay down.
    static QString keyFor(const QStyleOption& option, QPainter& painter, const QWidget* widget)
    {
        const int transform = painter.deviceTransform().type() | painter.worldTransform().type();
        if (option.rect.isEmpty() || transform > QTransform::TxTranslate || painter.device()->devicePixelRatio() != 1.0)
            return {};
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        DrawingKey key(QLatin1String("vz-button-face"));
        key << QString::fromLatin1(widget ? widget->metaObject()->className() : "") << quint32(option.state)
            << quint32(option.direction) << quint32(option.type) << quint32(option.rect.width())
            << quint32(option.rect.height()) << quint32(button ? button->features : 0)
            << quint32(option.palette.currentColorGroup());
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = option.palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                    return {};
                key << brush.color().rgba();
            }
        return key.toString();
    }
};

}  // namespace

QStyle* programStyle() { return new ButtonFaceCache(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace vz
