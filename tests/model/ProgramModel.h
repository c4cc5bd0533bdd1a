#pragma once

// What the program ought to do, written from its navigation graph and handler tables, not from
// its code (it borrows only the list of forms, their templates for where their controls are and
// which can be clicked, dragged or dropped on, and the wording of the author's self-introduction):
// which forms exist, are loaded and are visible; the two counters of the sequence puzzle; the
// shared answer selector; what each box of the puzzle shows; where the keyboard focus rests on
// each form; which picture is picked up, to be put down without a drag. Each user action yields
// the calls of the services in the words RecordingServices writes them down ("pointer on",
// "sound think.wav", "message ...", "end"), and the state after.

#include "forms/Form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace vz::model {

using vz::nameOf;

// The controls of a form that a person can reach, as its template lays them out.
struct Layout {
    QStringList buttons{};
    QStringList images{};
    QStringList pictureBoxes{};
    QStringList draggable{};   // the picture boxes that start a drag when pressed
    QStringList takeDrops{};   // the picture boxes with a drop handler
    QStringList focusOrder{};
    QString defaultButton{};
    QString cancelButton{};

    // Tab goes along the focus order and then through the images, every one of which answers
    // a click.
    QStringList focusCycle() const { return focusOrder + images; }
};
const Layout& layoutOf(FormId form);

enum class Key { Tab, ShiftTab, Enter, Space, Esc, Left, Right, Up, Down };
QString nameOf(Key key);

// "ground": the bare form, where no control lies.
inline const QString ground = QStringLiteral("ground");

struct Action {
    enum class Kind { Click, Drag, Key, Close };
    Kind kind = Kind::Click;
    FormId form = FormId::Form1;
    QString control;  // Click: the control; Drag: the dragged control
    QString target;   // Drag: where the button is released: a control of the form, or ground
    Key key = Key::Tab;

    static Action click(FormId form, const QString& control) { return {Kind::Click, form, control, {}, {}}; }
    static Action drag(FormId form, const QString& source, const QString& target)
    {
        return {Kind::Drag, form, source, target, {}};
    }
    static Action press(FormId form, Key key) { return {Kind::Key, form, {}, {}, key}; }
    static Action close(FormId form) { return {Kind::Close, form, {}, {}, {}}; }

    QString describe() const;
};

class ProgramModel {
public:
    struct FormState {
        bool created = false;
        bool loaded = false;
        bool visible = false;
        int builds = 0;  // how many times its window was built
        QString focus;   // the control with the keyboard focus while loaded
        QString held;    // the picture picked up, to be put down by a click or a key
    };

    // The program just started: the title form loaded and shown.
    ProgramModel();

    // A person can act only on a visible form of a running program.
    bool canApply(const Action& action) const;
    // Performs the action; returns the services called, in order. Message boxes are dismissed at
    // once: OK, Enter, Esc and the close button of a box all do the same, since nobody reads the
    // answer.
    QStringList apply(const Action& action);

    const FormState& form(FormId id) const { return forms_[static_cast<std::size_t>(id)]; }
    bool ended() const { return ended_; }
    int dropScore() const { return dropScore_; }  // the right boxes at the last check
    int checkCount() const { return checkCount_; }
    // How many pictures were picked up, and how many of those were put down on a box.
    int pickUps() const { return pickUps_; }
    int putDowns() const { return putDowns_; }
    AnswerSelector answerSelector() const { return answerSelector_; }
    // What a box of the puzzle shows: the name of the symbol whose picture it holds, or its own
    // name while it holds its own blank picture.
    QString boxShows(const QString& box) const { return boxes_.at(box); }
    // The answer the shared answer page chose when it was built: 0 none, 1 river, 2 the riddles.
    int answerShown() const { return answerShown_; }

private:
    using Script = void (*)(ProgramModel&);
    struct HandlerRow {
        FormId form;
        const char* handler;  // control_event, as the program binds it
        Script run;
    };
    static const std::vector<HandlerRow>& handlerTable();
    static const std::vector<HandlerRow>& loadTable();

    FormState& state(FormId id) { return forms_[static_cast<std::size_t>(id)]; }
    void raise(FormId form, const QString& control, const QString& event);
    void clickButton(FormId form, const QString& button);
    void press(FormId form, Key key);
    void arrow(FormId form, Key key);
    void clickInPlace(FormId form, const QString& control);
    void activatePicture(FormId form, const QString& control);
    void pickUpOrPutBack(FormId form, const QString& control);
    void putDown(FormId form, const QString& box);
    void drop(FormId form, const QString& source, const QString& target);
    void dropOnBox(const QString& box, const QString& source);
    QString pictureHeldBy(const QString& control) const;

    // The form operations and services, as the handlers use them.
    void show(FormId form);
    void hide(FormId form);
    void unload(FormId form);
    void pointer(bool busy) { calls_ << (busy ? QStringLiteral("pointer on") : QStringLiteral("pointer off")); }
    void sound(const QString& file) { calls_ << QStringLiteral("sound ") + file; }
    void message(const QString& text) { calls_ << QStringLiteral("message ") + text; }
    void end();
    void quitProgram(BusyPointer busyPointer);
    void check();  // the question mark of the sequence puzzle

    std::array<FormState, formCount> forms_{};
    bool ended_ = false;
    int dropScore_ = 0;
    int checkCount_ = 0;
    AnswerSelector answerSelector_ = AnswerSelector::None;
    std::map<QString, QString> boxes_;
    int answerShown_ = 0;
    int pickUps_ = 0;
    int putDowns_ = 0;
    QStringList calls_;
};

}  // namespace vz::model
