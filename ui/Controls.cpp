#include "ui/Controls.h"

#include "ui/DrawingKey.h"
#include "ui/DroppedPicture.h"

#include <QAccessible>
#include <QCache>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <qdrawutil.h>

#include <cmath>

namespace vz {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }

QColor qColor(const Colour& colour)
{
    if (!colour.system)
        return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
    // The classic desktop scheme the pages were designed against.
    switch (*colour.system) {
    case SystemColour::WindowBackground: return QColor(0xFF, 0xFF, 0xFF);
    case SystemColour::WindowText: return QColor(0x00, 0x00, 0x00);
    case SystemColour::ButtonFace: return QColor(0xC0, 0xC0, 0xC0);
    case SystemColour::ButtonText: return QColor(0x00, 0x00, 0x00);
    }
    return {};
}

void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int width)
{
    // Filled as bands, at a fraction of the cost of Qt's lines. On a scaled screen, or in a rect
    // too small for its edge, the two differ; there Qt draws it.
    if (painter.device()->devicePixelRatio() != 1.0 || rect.width() <= 2 * width || rect.height() <= 2 * width) {
        qDrawShadePanel(&painter, rect, palette, true, width);
        return;
    }
    // Dark along the top and down the left, light along the bottom and up the right, each line one
    // pixel shorter than the one outside it. The sides are filled as one band each, all of its
    // lines at once (a fill costs by the row), and the steps at their ends one line at a time.
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    for (int i = 0; i < width; ++i)
        painter.fillRect(x, y + i, w - 1 - i, 1, palette.dark());
    painter.fillRect(x, y, width, h - width, palette.dark());
    for (int i = 0; i + 1 < width; ++i)
        painter.fillRect(x + i, y + h - width, 1, width - 1 - i, palette.dark());
    for (int i = 0; i < width; ++i)
        painter.fillRect(x + i, y + h - 1 - i, w - i, 1, palette.light());
    painter.fillRect(x + w - width, y + width - 1, width, h - width + 1, palette.light());
    for (int i = 0; i + 1 < width; ++i)
        painter.fillRect(x + w - 1 - i, y + i, 1, width - 1 - i, palette.light());
}

QFont qFont(const Font& font)
{
    // Both old faces map to one free sans face; a point is taken at 96 dpi, so 8.25 pt is 11 px.
    QFont result(QStringLiteral("Liberation Sans"));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // The old sans face runs narrower than its free stand-in; condensed a little, every title
    // keeps to the lines its label was laid out for.
    if (font.face == FontFace::MsSansSerif)
        result.setStretch(90);
    return result;
}

namespace {

constexpr int sunkenEdge = 2;

QRect pixelRect(const ControlTemplate& row)
{
    return {toPixels(row.place.x), toPixels(row.place.y), toPixels(row.size.width), toPixels(row.size.height)};
}

bool hasBorder(const ControlTemplate& row)
{
    if (row.look.border == Border::KindDefault)
        return row.kind == ControlKind::PictureBox;
    return row.look.border == Border::Single;
}

void applyCommon(QWidget& widget, const ControlTemplate& row, const QColor& back, const QColor& fore)
{
    widget.setObjectName(row.name);
    if (!row.toolTip.isEmpty())
        widget.setToolTip(row.toolTip);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::ButtonText, fore);
    widget.setPalette(palette);
    if (row.look.font)
        widget.setFont(qFont(*row.look.font));
    widget.setGeometry(pixelRect(row));
    widget.setVisible(!row.look.hidden);
}

void applyBorder(QFrame& frame, const ControlTemplate& row)
{
    if (hasBorder(row)) {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(sunkenEdge);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

// A label's border is kept as margins around its text, and painted by the label itself: QLabel
// would draw the frame line by line, at many times the cost, on every page that is built.
void applyLabelBorder(QLabel& label, const ControlTemplate& row)
{
    label.setFrameStyle(QFrame::NoFrame);
    if (hasBorder(row))
        label.setContentsMargins(sunkenEdge, sunkenEdge, sunkenEdge, sunkenEdge);
}

// The marks a control draws over its own edge, so that nothing around it moves or changes.
constexpr int markBand = 2;
constexpr int heldBand = 3;

void paintRing(QPainter& painter, const QRect& outer, int width, const QBrush& brush)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), width)), brush);
    painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), width)), brush);
    painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(width, inner.height())), brush);
    painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width, inner.height())), brush);
}

// The keyboard focus: a white band outside a black one. Whatever lies around the control or
// inside it, one of the two stands out from it by well over 3:1, and they from each other by 21:1.
void paintFocusMark(QPainter& painter, QRect edge)
{
    paintRing(painter, edge, markBand, Qt::white);
    paintRing(painter, edge.adjusted(markBand, markBand, -markBand, -markBand), markBand, Qt::black);
}

// A control that is picked up: a band striped black on white, told apart from the focus by its
// pattern as well as by its colours.
void paintHeldMark(QPainter& painter, const QRect& edge)
{
    paintRing(painter, edge, heldBand, Qt::white);
    painter.save();
    QRegion band(edge);
    band -= QRegion(edge.adjusted(heldBand, heldBand, -heldBand, -heldBand));
    painter.setClipRegion(band);
    painter.setPen(QPen(Qt::black, 3));
    for (int x = edge.left() - edge.height(); x < edge.right(); x += 8)
        painter.drawLine(x, edge.bottom(), x + edge.height(), edge.top());
    painter.restore();
}

}  // namespace

LabelControl::LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QLabel(parent), Control(row, host)
{
    // Set here, not by QLabel's constructor: a screen reader that is told of the text then asks
    // for a label of this class, not for the QLabel it still is there.
    setText(row.text);
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::ButtonText)));
    applyLabelBorder(*this, row);
    setWordWrap(true);
    setIndent(0);  // a framed QLabel would otherwise push its text away from the border
    setAlignment(Qt::AlignTop | (row.look.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(!row.look.transparent);
    // A label takes no clicks and no drops: they fall to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelControl::paintEvent(QPaintEvent* event)
{
    // A page is built afresh whenever it is loaded, and its labels say the same each time. Laying
    // out and drawing their text is most of the work of showing a page, so an opaque label that
    // draws a look a second time keeps it, under everything that decides that look. The first
    // time it draws directly: the first page of a run costs no more time or memory than it would.
    // On a scaled screen it always draws afresh: the twin is shown to match at one pixel to a pixel.
    if (autoFillBackground() && devicePixelRatio() == 1.0) {
        static QCache<QString, bool> drawnOnce(256);
        const QString key = drawingKey();
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn) && drawnOnce.contains(key)) {
            drawn = drawnAsQtDrawsIt();
            QPixmapCache::insert(key, drawn);
        }
        if (!drawn.isNull()) {
            QPainter(this).drawPixmap(0, 0, drawn);
            return;
        }
        drawnOnce.insert(key, new bool(true));
    }
    // The edge first, as QFrame draws it.
    if (const int edge = contentsMargins().left()) {
        QPainter painter(this);
        paintSunkenEdge(painter, rect(), palette(), edge);
    }
    QLabel::paintEvent(event);
}

// What a framed QLabel of the same look draws: one that is never shown, drawn into a picture.
QPixmap LabelControl::drawnAsQtDrawsIt() const
{
    QLabel twin(text());
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    // The colours this label is drawn in now, whatever the state of the twin's window.
    QPalette colours = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, QPalette::ColorRole(role), palette().brush(QPalette::ColorRole(role)));
    twin.setPalette(colours);
    twin.setFont(font());
    twin.setEnabled(isEnabled());
    if (const int edge = contentsMargins().left()) {
        twin.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        twin.setLineWidth(edge);
    }
    twin.setMargin(margin());
    twin.setIndent(indent());
    twin.setAlignment(alignment());
    twin.setWordWrap(wordWrap());
    twin.setTextFormat(textFormat());
    twin.setAutoFillBackground(true);
    twin.resize(size());
    QPixmap drawn(size());
    twin.render(&drawn);
    return drawn;
}

QString LabelControl::drawingKey() const
{
    const QPalette& colours = palette();
    const QMargins edge = contentsMargins();
    DrawingKey key(QLatin1String("vz-label"));
    key << quint32(width()) << quint32(height()) << quint32(isEnabled()) << quint32(edge.left())
        << quint32(edge.top()) << quint32(edge.right()) << quint32(edge.bottom()) << quint32(margin())
        << quint32(indent()) << quint32(alignment()) << quint32(wordWrap()) << quint32(textFormat()) << font().key()
        << colours.color(QPalette::Window).rgba() << colours.color(QPalette::WindowText).rgba()
        << colours.color(QPalette::Light).rgba() << colours.color(QPalette::Dark).rgba() << style()->name() << text();
    return key.toString();
}

ButtonControl::ButtonControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QPushButton(parent), Control(row, host)
{
    setText(row.text);  // as a button of this class, as for a label
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::ButtonText)));
    // The window decides what Enter does; the button only answers Space and the mouse.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { this->host().controlClicked(*this); });
}

void ButtonControl::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (showsFocusMark()) {
        QPainter painter(this);
        paintFocusMark(painter, rect());
    }
}

LineControl::LineControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QFrame(parent), Control(row, host)
{
    // The row holds the end points X1, Y1 and X2, Y2; the widget spans them plus the pen.
    const QPoint a(toPixels(row.place.x), toPixels(row.place.y));
    const QPoint b(toPixels(row.size.width), toPixels(row.size.height));
    const int pen = row.look.lineWidth;
    const QRect span = QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    setObjectName(row.name);
    setGeometry(span);
    line_ = QLine(a - span.topLeft(), b - span.topLeft());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, qColor(row.look.fore.value_or(SystemColour::WindowText)));
    setPalette(palette);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(!row.look.hidden);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), row().look.lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
}

const QString PictureHolder::foreignPictureWords = QStringLiteral("a picture from another program");

PictureHolder::PictureHolder(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : QLabel(parent), Control(row, host)
{
    applyCommon(*this, row, qColor(row.look.back.value_or(SystemColour::ButtonFace)),
                qColor(row.look.fore.value_or(SystemColour::WindowText)));
    applyBorder(*this, row);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureHolder::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    stretched_ = {};
    setPixmap(picture_ ? *picture_ : QPixmap());
}

QString PictureHolder::shows() const
{
    const PictureWords* words = wordsOf(picture_);
    return words ? words->shows : foreignPictureWords;
}

QString PictureHolder::details() const
{
    const PictureWords* words = wordsOf(picture_);
    return words ? words->details : QString();
}

QString PictureHolder::spokenName() const
{
    const QString& name = row().description;
    if (!takesDrops() || shows().isEmpty())
        return name;
    return name + QStringLiteral(": ") + shows();
}

void PictureHolder::setHeld(bool held)
{
    if (held_ == held)
        return;
    held_ = held;
    update();
    QAccessible::State changed;
    changed.checked = changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureHolder::paintEvent(QPaintEvent*)
{
    // QLabel would smooth a picture afresh for a high-density screen. Drawn here, a picture, or
    // a stretched one scaled to the inside in logical pixels, keeps one pixel to a logical pixel,
    // so a denser screen shows each as a sharp block and the page looks as it does at 96 dpi. A
    // holder shows no text: its edge, its picture and its marks are all there is to draw.
    QPainter painter(this);
    if (frameWidth())
        paintSunkenEdge(painter, frameRect(), palette(), frameWidth());
    if (picture_) {
        painter.save();
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        if (hasScaledContents())
            painter.drawImage(inside.topLeft(), stretched(inside.size()));
        else
            painter.drawPixmap(QRect(inside.topLeft(), picture_->size()), *picture_);
        painter.restore();
    }
    QRect edge = rect();
    if (held_) {
        paintHeldMark(painter, edge);
        edge.adjust(heldBand, heldBand, -heldBand, -heldBand);
    }
    if (showsFocusMark())
        paintFocusMark(painter, edge);
}

const QImage& PictureHolder::stretched(QSize size)
{
    // Scaled once for each picture and size, not on every paint, nor for every page built anew:
    // the pixels of a picture are shared by every picture object made from it.
    if (stretched_.size() != size) {
        static QCache<QPair<qint64, QSize>, QImage> scaled(8 << 20);  // bytes
        const QImage pixels = picture_->toImage();
        const QPair<qint64, QSize> key(pixels.cacheKey(), size);
        if (const QImage* known = scaled.object(key)) {
            stretched_ = *known;
        } else {
            stretched_ = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.insert(key, new QImage(stretched_), static_cast<qsizetype>(stretched_.sizeInBytes()));
        }
    }
    return stretched_;
}

void PictureHolder::fitToPicture()
{
    if (picture_)
        resize(picture_->size() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

PictureBoxControl::PictureBoxControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : PictureHolder(row, host, parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(row.behaviour.acceptsDrops);
}

void PictureBoxControl::setPicture(Picture picture)
{
    PictureHolder::setPicture(std::move(picture));
    if (row().look.autoSize)
        fitToPicture();
}

QWidget& PictureBoxControl::inside()
{
    if (!inside_) {
        inside_ = new QWidget(this);
        inside_->setGeometry(contentsRect());
        inside_->show();
    }
    return *inside_;
}

void PictureBoxControl::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (inside_)
        inside_->setGeometry(contentsRect());
}

void PictureBoxControl::mousePressEvent(QMouseEvent* event)
{
    if (!row().behaviour.draggable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Automatic drag: the press starts it at once and is no click.
    dragging_ = true;
    host().dragStarted(*this, event->position().toPoint());
}

void PictureBoxControl::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        host().dragMoved(*this, event->position().toPoint());
    else
        QLabel::mouseMoveEvent(event);
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    host().dragEnded(*this, event->position().toPoint());
}

void PictureBoxControl::dragEnterEvent(QDragEnterEvent* event)
{
    // Decided once per visit from the headers, so the pointer promises only drops that can succeed.
    takesHoveringData_ = event->mimeData() && canBecomePicture(*event->mimeData());
    answerHover(*event);
}

void PictureBoxControl::dragMoveEvent(QDragMoveEvent* event) { answerHover(*event); }

void PictureBoxControl::answerHover(QDragMoveEvent& event) const
{
    if (takesHoveringData_)
        event.acceptProposedAction();
    else
        event.ignore();
}

void PictureBoxControl::dropEvent(QDropEvent* event)
{
    // Only the picture changes: no handler runs for a drop from another program. The data may have
    // changed since it hovered (a file removed), so it is read afresh; a refusal changes nothing.
    takesHoveringData_ = false;
    Picture picture = event->mimeData() ? pictureFromDrop(*event->mimeData()) : nullptr;
    if (!picture) {
        event->ignore();
        return;
    }
    setPicture(std::move(picture));
    event->acceptProposedAction();
    host().announce(spokenName());
}

ImageControl::ImageControl(const ControlTemplate& row, ControlHost& host, QWidget* parent)
    : PictureHolder(row, host, parent)
{
    setScaledContents(row.look.stretch);
}

void ImageControl::setPicture(Picture picture)
{
    PictureHolder::setPicture(std::move(picture));
    if (!row().look.stretch)
        fitToPicture();
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        host().controlClicked(*this);
}

Picture pictureOf(const Control& control)
{
    if (auto* holder = dynamic_cast<const PictureHolder*>(&control))
        return holder->picture();
    return {};
}

}  // namespace vz
