/*
 * Drives the forms through their real widgets and native windows and reads back what they show.
 * SetUp starts a fresh registry over the fixture's recording services, and the other methods look
 * forms up in it, so they need it to have run. Clicks, drags and captions reach a control through
 * control(), which fails for an unbuilt one, while the state queries answer false or null for a
 * form that does not exist. Clicks and keys go straight to a widget; drags go to the native
 * window.
 */
#include "support/ProgramFixture.h"

#include "ui/FormWindow.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QTest>

namespace vz::test {

const QStringList gradingMessages{
    "Sorry! I think you can do better than that!",
    "Keep trying.....",
    " You are doing Better! Keep trying.....",
    "You are close! Keep trying.....",
    "You are getting closer...   THINK!",
    "It should be simple now....",
};

int scoreTold(const QStringList& answer)
{
    if (answer == QStringList{"sound appl.wav"})
        return 6;
    // The position in gradingMessages is the score: "message " is cut off by its length, 8, so
    // "message Keep trying....." gives 1, and indexOf gives -1 for a text not in the list.
    if (answer.size() == 2 && answer[0] == "sound bubbles.wav")
        return int(gradingMessages.indexOf(answer[1].mid(QStringLiteral("message ").size())));
    return -1;
}

void ProgramFixture::SetUp()
{
    registry = std::make_unique<FormRegistry>(services);
    registry->start();
    // As the event loop would before the first input: pending activation and focus events.
    QCoreApplication::processEvents();
}

void ProgramFixture::TearDown()
{
    registry.reset();
    // Objects handed to deleteLater are destroyed when this event is delivered; sending it now
    // keeps them from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Control& ProgramFixture::control(FormId form, const QString& name)
{
    Form* instance = registry->existing(form);
    Control* found = instance && instance->window() ? instance->window()->control(name) : nullptr;
    // A reference cannot stand for a missing control, so the throw stops the test after the
    // failure is recorded.
    if (!found) {
        ADD_FAILURE() << "no loaded control " << name.toStdString();
        throw std::runtime_error("no such control");
    }
    return *found;
}

QWidget& ProgramFixture::widget(FormId form, const QString& name) { return control(form, name).widget(); }

QString ProgramFixture::text(FormId form, const QString& name)
{
    QWidget& target = widget(form, name);
    if (auto* label = qobject_cast<QLabel*>(&target))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(&target))
        return button->text();
    ADD_FAILURE() << name.toStdString() << " has no caption";
    return {};
}

bool ProgramFixture::isVisible(FormId form) const
{
    const Form* instance = registry->existing(form);
    return instance && instance->isVisible();
}

bool ProgramFixture::isLoaded(FormId form) const
{
    const Form* instance = registry->existing(form);
    return instance && instance->isLoaded();
}

QList<FormId> ProgramFixture::visibleForms() const
{
    QList<FormId> result;
    for (FormId form : everyForm)
        if (isVisible(form))
            result << form;
    return result;
}

void ProgramFixture::click(FormId form, const QString& name)
{
    QWidget& target = widget(form, name);
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
}

void ProgramFixture::press(FormId form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focusedWidget(form);
    // Without a focused widget the key goes to the window itself, so the form must have one.
    if (!target)
        target = registry->existing(form)->window();
    QTest::keyClick(target, key, modifiers);
}

QWidget* ProgramFixture::focusedWidget(FormId form) const
{
    const Form* instance = registry->existing(form);
    return instance && instance->window() ? instance->window()->focusWidget() : nullptr;
}

void ProgramFixture::drag(FormId form, const QString& sourceName, QPoint releaseInWindow)
{
    // Through the window, as the platform delivers them: Qt routes the move and the release to
    // the pressed widget, which has the implicit grab.
    QWidget& source = widget(form, sourceName);
    QWindow* window = source.window()->windowHandle();
    // The handle is null until the native window exists; the assertion leaves only this function,
    // so the calling test runs on.
    ASSERT_NE(window, nullptr);
    const QPoint start = source.mapTo(source.window(), source.rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The move comes in two steps: from (100, 40) to (300, 80) the pointer passes (200, 60) with
    // the button down.
    QTest::mouseMove(window, (start + releaseInWindow) / 2);
    QTest::mouseMove(window, releaseInWindow);
    QTest::mouseRelease(window, Qt::LeftButton, {}, releaseInWindow);
}

void ProgramFixture::drag(FormId form, const QString& sourceName, const QString& targetName)
{
    QWidget& target = widget(form, targetName);
    drag(form, sourceName, target.mapTo(target.window(), target.rect().center()));
}

ProgramFixture::OutsideDrag ProgramFixture::dragFromOutside(FormId form, const QString& name, const QMimeData& data,
                                                            LetGo letGo, const std::function<void()>& beforeDrop)
{
    QWidget& target = widget(form, name);
    QWindow& window = *target.window()->windowHandle();
    const QPoint at = target.mapTo(target.window(), target.rect().center());
    // An accepted event with another action counts as refused.
    const auto copies = [](const QDropEvent& event) {
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    };
    OutsideDrag told;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    told.entered = copies(enter);
    if (letGo == LetGo::AfterTheAnswer) {
        auto* page = dynamic_cast<FormWindow*>(target.window());
        // The window must have finished reading the offer before the move, or the move would be
        // answered too early; ten seconds are allowed, and a window that is no FormWindow is not
        // waited for.
        EXPECT_TRUE(QTest::qWaitFor([page] { return !page || !page->readingForeignOffer(); }, 10000));
        QDragMoveEvent move(at + QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        told.moved = copies(move);
    }
    if (beforeDrop)
        beforeDrop();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    told.dropped = copies(drop);
    return told;
}

FormWindow& ProgramFixture::puzzle() { return *registry->existing(FormId::love1)->window(); }

void ProgramFixture::openActivePuzzle()
{
    click(FormId::Form1, "turn_page");
    puzzle().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&puzzle()));
}

}  // namespace vz::test
