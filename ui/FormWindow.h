#pragma once

// A top-level window built from a FormTemplate. It knows no form by name: it realises the window
// properties and the controls, keeps the keyboard rules of a form, lets its pictures be moved about
// (HoldAndDrag), answers drags from other programs over its boxes (ForeignDrops), tells a screen
// reader what happens, and reports events (control, event name, arguments) to whoever built it.

#include "ui/Announcer.h"
#include "ui/Controls.h"
#include "ui/ForeignDrops.h"
#include "ui/FormTemplate.h"
#include "ui/HoldAndDrag.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vz {

struct EventArgs {
    Control* source = nullptr;  // DragDrop: the dragged control
    int x = 0;                  // DragDrop: the drop point, twips, in the target's own coordinates
    int y = 0;
};

class FormWindow : public QWidget, private ControlHost {
public:
    // Raises an event; returns whether a handler was bound to it.
    using EventSink = std::function<bool(const QString& control, const QString& event, const EventArgs& args)>;
    using PictureSource = std::function<Picture(const QString& key)>;
    using IconSource = std::function<QIcon(const QString& key)>;

    FormWindow(const FormTemplate& form, const PictureSource& pictures, const IconSource& icons, EventSink sink);
    ~FormWindow() override;

    // Shows the window as its template says (maximized, centred, placed); the first show puts the
    // focus on the first control of the focus order. A window shown again stands where it stood
    // when it was hidden.
    void showAsTemplate();

    // The window that the program last brought to the front: the active window, or else the form
    // window shown last, while it is on screen; null when neither is.
    static QWidget* front();

    // The template as the window shows it: its texts in the program's language.
    const FormTemplate& formTemplate() const { return form_; }
    Control* control(const QString& name) const;
    const std::vector<Control*>& controls() const { return controls_; }

    // What a screen reader calls the window: the page it is. The template's spoken name, or else
    // its caption, until a handler names it otherwise before it is shown.
    const QString& spokenName() const { return spokenName_; }
    void setSpokenName(const QString& name) { spokenName_ = name; }
    // Where the window tells a screen reader what just happened.
    Announcer& announcer() const { return *announcer_; }
    bool dragInProgress() const { return moves_.dragInProgress(); }
    // The control that is picked up, waiting to be put down; null when none is.
    Control* held() const { return moves_.held(); }
    // Whether what a drag from another program offers is being read.
    bool readingForeignOffer() const { return foreignDrops_.reading(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void controlClicked(Control& control) override;
    void controlActivated(Control& control) override;
    void dragStarted(Control& source, QPoint pointer) override { moves_.dragStarted(source, pointer); }
    void dragMoved(Control& source, QPoint pointer) override { moves_.dragMoved(source, pointer); }
    void dragEnded(Control& source, QPoint pointer) override { moves_.dragEnded(source, pointer); }
    bool awaitsKeyboard() const override { return keyboardAsked_; }
    void announce(const QString& words) override { announcer_->announce(words); }
    QSize foreignPictureFit() const override;

    // Raises the drop in the target's own window, whichever window the drag started in; points
    // are in the target's own coordinates.
    static void drop(Control& source, Control& target, QPoint point);

    void applyWindowProperties();
    Control* createControl(const ControlTemplate& row, const PictureSource& pictures);
    void stackControls();
    void chainFocus();
    ButtonControl* buttonWith(bool Behaviour::*flag) const;  // the Default or the Cancel button

    const FormTemplate form_;  // translated into the program's language
    EventSink sink_;
    std::vector<Control*> controls_;  // template order; owned by Qt's parent chain
    inline static QPointer<FormWindow> shownLast_;
    bool shownOnce_ = false;
    bool keyboardAsked_ = false;  // by the last show, until the window system answers
    std::optional<QPoint> placeOnScreen_;  // a normal window's client area, where it last stood on screen

    HoldAndDrag moves_;
    ForeignDrops foreignDrops_{*this};

    QString spokenName_;
    Announcer* announcer_ = nullptr;
};

}  // namespace vz
