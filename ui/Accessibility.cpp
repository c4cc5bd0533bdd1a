#include "ui/Accessibility.h"

#include "ui/Announcer.h"
#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/Translation.h"

#include <QAccessibleWidget>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace vz {

namespace {

// Whether a screen reader finds the control: every visible one but lines, which only decorate,
// and empty labels, which have nothing to say.
bool isHeard(Control& control, const QWidget& window)
{
    QWidget& widget = control.widget();
    if (control.kind() == ControlKind::Line || !widget.isVisibleTo(&window))
        return false;
    if (auto* label = dynamic_cast<LabelControl*>(&control))
        return !label->text().trimmed().isEmpty();
    return true;
}

// The controls a screen reader finds, in the order a person reads them: row by row from the top,
// each row from the left. A row is the topmost control left and every control that begins above
// its middle; stacking and the order of the template play no part.
std::vector<Control*> readingOrder(const FormWindow& window)
{
    struct Placed {
        Control* control;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (Control* control : window.controls())
        if (isHeard(*control, window))
            placed.push_back({control, QRect(control->widget().mapTo(&window, QPoint()), control->widget().size())});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    std::vector<Control*> order;
    for (auto row = placed.begin(); row != placed.end();) {
        const int middle = row->rect.center().y();
        const auto end = std::find_if(row, placed.end(), [&](const Placed& p) { return p.rect.top() > middle; });
        std::stable_sort(row, end, [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        for (auto each = row; each != end; ++each)
            order.push_back(each->control);
        row = end;
    }
    return order;
}

// A picture that is there to be looked at: nothing happens when it is clicked, picked up or
// dropped on.
bool isToLookAt(const PictureHolder& picture)
{
    return !picture.isClickable() && !picture.canBeHeld() && !picture.takesDrops();
}

// What a page says as one arrives: its texts, and the words of the pictures that are there to be
// looked at, in reading order. What one acts on is heard as the focus reaches it.
QString pageText(const FormWindow& window)
{
    QStringList parts;
    for (Control* control : readingOrder(window)) {
        QString part;
        if (auto* label = dynamic_cast<LabelControl*>(control))
            part = label->text().simplified();
        else if (auto* picture = dynamic_cast<PictureHolder*>(control); picture && isToLookAt(*picture))
            part = picture->details();
        if (part.isEmpty())
            continue;
        // Each text is read as a sentence of its own, a title too.
        if (!QStringLiteral(".!?:;)").contains(part.back()))
            part += QLatin1Char('.');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// A page, or the About dialog, as a whole.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* window)
        : QAccessibleWidget(window, window->formTemplate().window.borderStyle == BorderStyle::FixedDialog
                                        ? QAccessible::Dialog
                                        : QAccessible::Window)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return form().spokenName();
        case QAccessible::Description: return pageText(form());
        default: return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> all = children();
        if (index < 0 || index >= static_cast<int>(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QWidget*> all = children();
        const auto found = std::find(all.begin(), all.end(), child ? child->object() : nullptr);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

    // What lies in front at a point of the screen, as a click would find it.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint inWindow = form().mapFromGlobal(QPoint(x, y));
        for (QWidget* widget = form().childAt(inWindow); widget && widget != &form();
             widget = widget->parentWidget())
            if (auto* control = dynamic_cast<Control*>(widget))
                return isHeard(*control, form()) ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        return nullptr;
    }

private:
    FormWindow& form() const { return *static_cast<FormWindow*>(widget()); }

    // Its controls in reading order, then its status line.
    std::vector<QWidget*> children() const
    {
        std::vector<QWidget*> all;
        for (Control* control : readingOrder(form()))
            all.push_back(&control->widget());
        all.push_back(&form().announcer());
        return all;
    }
};

// A picture, named in words. One that does something when clicked is a button to the reader; one
// that can be picked up is checkable, and checked and selected while it is held; either offers a
// press that does what Space does. Every picture is a child of its window, even a box that sits
// inside the strip.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureHolder* holder)
        : QAccessibleWidget(holder, holder->isClickable() ? QAccessible::PushButton : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return holder().spokenName();
        // A picture without words of its own is described by its tip: how to use it.
        if (kind == QAccessible::Description && !holder().details().isEmpty())
            return holder().details();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (holder().canBeHeld()) {
            state.checkable = state.selectable = true;
            state.checked = state.selected = holder().isHeld();
        }
        return state;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget()->window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && acts())
            holder().activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureHolder& holder() const { return *static_cast<PictureHolder*>(widget()); }
    bool acts() const { return holder().isClickable() || holder().canBeHeld(); }
};

// A label's text laid out as the label shows it: word-wrapped within its inside, each line
// aligned, from the top.
class LaidOutLabel {
public:
    explicit LaidOutLabel(const QLabel& label)
        : layout_(QString(label.text()).replace(QLatin1Char('\n'), QChar::LineSeparator), label.font()),
          origin_(label.mapToGlobal(label.contentsRect().topLeft()))
    {
        QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
    }

    // On the screen.
    QRect characterRect(int offset) const
    {
        const QTextLine line = layout_.lineForTextPosition(offset);
        if (!line.isValid())
            return {};
        const qreal x = line.cursorToX(offset);
        const qreal next = line.cursorToX(offset + 1);
        return QRectF(x, line.y(), next - x, line.height()).toAlignedRect().translated(origin_);
    }

    int offsetAt(QPoint onScreen) const
    {
        const QPointF point = onScreen - origin_;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            if (point.y() >= line.y() && point.y() < line.y() + line.height())
                return line.xToCursor(point.x());
        }
        return -1;
    }

    // The line that holds the offset, as [start, end).
    bool lineAround(int offset, int* start, int* end) const
    {
        const QTextLine line = layout_.lineForTextPosition(offset);
        if (!line.isValid())
            return false;
        *start = line.textStart();
        *end = line.textStart() + line.textLength();
        return true;
    }

private:
    QTextLayout layout_;
    QPoint origin_;
};

// A label: static text, named by its text, that also offers it as text, line by line as it wraps.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(LabelControl* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? label().text() : QAccessibleWidget::text(kind);
    }

    // The control it is the label of; that control finds its label on its own.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label().buddy())
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label().buddy()))
                found.append({buddy, QAccessible::Labelled});
        return found;
    }

    // Read only, with no selection and the caret at the start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(int startOffset, int endOffset) const override
    {
        return label().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label().text().size()); }
    QRect characterRect(int offset) const override { return LaidOutLabel(label()).characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return LaidOutLabel(label()).offsetAt(point); }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Lines as the label wraps them; words and sentences as Qt finds them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        return line(offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        int lineStart = 0, lineEnd = 0;
        if (!LaidOutLabel(label()).lineAround(offset, &lineStart, &lineEnd) || lineStart == 0)
            return none(start, end);
        return line(lineStart - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        int lineStart = 0, lineEnd = 0;
        if (!LaidOutLabel(label()).lineAround(offset, &lineStart, &lineEnd) || lineEnd >= characterCount())
            return none(start, end);
        return line(lineEnd, start, end);
    }

private:
    const QLabel& label() const { return *static_cast<QLabel*>(widget()); }

    QString line(int offset, int* start, int* end) const
    {
        if (!LaidOutLabel(label()).lineAround(offset, start, end))
            return none(start, end);
        return text(*start, *end);
    }
    static QString none(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }
};

// A window's status line: a status bar that holds, once there is one, the last announcement.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(Announcer* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? screenReaderWords(QT_TRANSLATE_NOOP("ScreenReader", "Status"))
                                         : QAccessibleWidget::text(kind);
    }
    int childCount() const override { return line().words().isEmpty() ? 0 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(&line().notification()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return childCount() && child && child->object() == &line().notification() ? 0 : -1;
    }

private:
    Announcer& line() const { return *static_cast<Announcer*>(widget()); }
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* notification) : QAccessibleWidget(notification, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<Announcer*>(widget()->parentWidget())->words();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new WindowAccessible(window);
    if (auto* picture = dynamic_cast<PictureHolder*>(object))
        return new PictureAccessible(picture);
    if (auto* label = dynamic_cast<LabelControl*>(object))
        return new LabelAccessible(label);
    if (auto* line = dynamic_cast<Announcer*>(object))
        return new StatusLineAccessible(line);
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* line = widget ? dynamic_cast<Announcer*>(widget->parentWidget()) : nullptr;
        line && widget == &line->notification())
        return new AnnouncementAccessible(widget);
    return nullptr;
}

QAccessible::UpdateHandler nextHandler = nullptr;

// Qt's updates pass here on their way to the platform: what is not worth telling stops.
void tellWhatIsWorthTelling(QAccessibleEvent* event)
{
    if (!isWorthTelling(*event))
        return;
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Straight on to the platform, as with no handler at all.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&tellWhatIsWorthTelling);
}

}  // namespace

bool isWorthTelling(const QAccessibleEvent& event)
{
    switch (event.type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged: break;
    default: return true;
    }
    auto* widget = qobject_cast<QWidget*>(event.object());
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window || window == widget || !dynamic_cast<const FormWindow*>(window))
        return true;
    const QWindow* onScreen = window->windowHandle();
    return window->isVisible() && onScreen && onScreen->isExposed();
}

void describeWindowsToScreenReaders()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(describe);
        nextHandler = QAccessible::installUpdateHandler(&tellWhatIsWorthTelling);
        return true;
    }();
}

}  // namespace vz
