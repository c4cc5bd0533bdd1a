#pragma once

// The whole program on the offscreen platform, with the recording services in place of the real
// ones, driven through its real widgets.

#include "forms/FormRegistry.h"
#include "forms/Pages.h"
#include "forms/ProgramTexts.h"
#include "support/RecordingServices.h"
#include "ui/FormWindow.h"

#include <QPushButton>
#include <QWidget>

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QMimeData;

namespace vz::test {

// What the sequence puzzle's question mark says below six right drops, by their number.
extern const QStringList gradingMessages;
// The number of right drops that the question mark's answer tells (the services it called):
// 6 for the solution page, -1 when the answer fits no number.
int scoreTold(const QStringList& answer);

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The built widget of a control of a loaded form; fails the test if there is none.
    QWidget& widget(FormId form, const QString& control);
    Control& control(FormId form, const QString& name);
    // The caption of a label or button.
    QString text(FormId form, const QString& control);
    bool isVisible(FormId form) const;
    bool isLoaded(FormId form) const;
    // The visible forms, in slot order.
    QList<FormId> visibleForms() const;

    // A left click with the mouse, as a person makes it.
    void click(FormId form, const QString& control);
    // Presses a key on the focused widget of a form's window.
    void press(FormId form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A drag with the mouse: press on the source, move, release over a point of the target form.
    void drag(FormId form, const QString& source, QPoint releaseInWindow);
    void drag(FormId form, const QString& source, const QString& target);

    // A drag from another program, as the window system delivers it to a form's native window: it
    // enters over a control, moves there once the box has read the data (unless `at once`), and
    // is let go there, after `beforeDrop`. Says what the other program was told at each step.
    struct OutsideDrag {
        bool entered = false;  // each: accepted, as a copy
        bool moved = false;
        bool dropped = false;
    };
    enum class LetGo { AfterTheAnswer, AtOnce };
    OutsideDrag dragFromOutside(FormId form, const QString& control, const QMimeData& data,
                                LetGo letGo = LetGo::AfterTheAnswer, const std::function<void()>& beforeDrop = {});

    // The widget that has the keyboard focus within a form's window.
    QWidget* focusedWidget(FormId form) const;

    // The sequence puzzle's window, once it has been shown.
    FormWindow& puzzle();
    // Turns from the title page to the sequence puzzle and waits until its window is active.
    void openActivePuzzle();

    RecordingServices services;
    std::unique_ptr<FormRegistry> registry;
};

}  // namespace vz::test
