#include "ui/ProgramStyle.h"

#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <memory>

namespace vz {

namespace {

// Fusion keeps a button's face once drawn, but under the identity of the button's palette, and
// every new widget has a palette of its own: each page built anew drew every face again, and
// filled the pixmap cache with copies. Here a face is kept under what it is drawn from: the
// button's state, size and colours. Fusion draws a face into a transparent picture and lays that
// on the button; drawn into a transparent picture of ours, it is the same picture.
class ButtonFaceCache : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QString key;
        if (element != PE_PanelButtonCommand || !keyFor(*option, *painter, key)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QPixmap face;
        if (!QPixmapCache::find(key, &face)) {
            face = QPixmap(option->rect.size());
            face.fill(Qt::transparent);
            std::unique_ptr<QStyleOption> atOrigin(cloned(*option));
            atOrigin->rect.moveTopLeft({0, 0});
            QPainter facePainter(&face);
            QProxyStyle::drawPrimitive(element, atOrigin.get(), &facePainter, widget);
            facePainter.end();
            QPixmapCache::insert(key, face);
        }
        painter->drawPixmap(option->rect.topLeft(), face);
    }

private:
    static QStyleOption* cloned(const QStyleOption& option)
    {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option))
            return new QStyleOptionButton(*button);
        return new QStyleOption(option);
    }

    // Only where Fusion itself draws the face as a picture (one pixel to a pixel, no turning or
    // scaling) and the colours are plain: there the kept face is exactly what Fusion would lay down.
    static bool keyFor(const QStyleOption& option, QPainter& painter, QString& key)
    {
        const int transform = painter.deviceTransform().type() | painter.worldTransform().type();
        if (option.rect.isEmpty() || transform > QTransform::TxTranslate || painter.device()->devicePixelRatio() != 1.0)
            return false;
        key = QStringLiteral("vz-button-face %1 %2 %3 %4x%5")
                  .arg(uint(option.state))
                  .arg(int(option.direction))
                  .arg(uint(option.type))
                  .arg(option.rect.width())
                  .arg(option.rect.height());
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option))
            key += QStringLiteral(" f%1").arg(uint(button->features));
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = option.palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                    return false;
                key += QLatin1Char(' ') + QString::number(brush.color().rgba(), 16);
            }
        key += QStringLiteral(" g%1").arg(int(option.palette.currentColorGroup()));
        return true;
    }
};

}  // namespace

QStyle* programStyle() { return new ButtonFaceCache(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace vz
