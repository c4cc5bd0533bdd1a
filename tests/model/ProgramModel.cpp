#include "model/ProgramModel.h"

#include "forms/frm_AboutBox.h"

namespace vz::model {

namespace {

constexpr FormId Form1 = FormId::Form1;
constexpr FormId score = FormId::score;
constexpr FormId love1 = FormId::love1;
constexpr FormId love3 = FormId::love3;
constexpr FormId love4 = FormId::love4;
constexpr FormId About_Midi = FormId::About_Midi;
constexpr FormId love5 = FormId::love5;
constexpr FormId frm_AboutBox = FormId::frm_AboutBox;
constexpr FormId score2 = FormId::score2;
constexpr FormId Love6 = FormId::Love6;
constexpr FormId Score3 = FormId::Score3;

const QString partingQuote = QStringLiteral(
    "If you make people think, they will hate you, but if you make people think that they are thinking they "
    "will LOVE you!");

const QStringList boxes{"box1", "box2", "box3", "box4", "box5", "box6"};
const QStringList symbols{"seq1", "seq2", "seq3", "seq4", "seq5", "seq6"};

// The answer of the sequence puzzle: the symbol each box expects.
const std::map<QString, QString> expectedSymbol{
    {"box1", "seq6"}, {"box2", "seq1"}, {"box3", "seq2"}, {"box4", "seq5"}, {"box5", "seq4"}, {"box6", "seq3"},
};

constexpr int guessLimit = 10;
const QString guessWarning = QStringLiteral(" Are you just GUESSING??");

// The grading of a check below six right drops: the message for each count.
const QStringList gradingMessages{
    "Sorry! I think you can do better than that!",
    "Keep trying.....",
    " You are doing Better! Keep trying.....",
    "You are close! Keep trying.....",
    "You are getting closer...   THINK!",
    "It should be simple now....",
};

}  // namespace

QString nameOf(FormId form)
{
    static const QStringList names{"Form1", "score",        "love1",  "love3", "love4", "About_Midi",
                                   "love5", "frm_AboutBox", "score2", "Love6", "Score3"};
    return names[static_cast<int>(form)];
}

QString nameOf(Key key)
{
    static const QStringList names{"Tab", "Shift+Tab", "Enter", "Space", "Esc"};
    return names[static_cast<int>(key)];
}

const Layout& layoutOf(FormId form)
{
    static const std::map<FormId, Layout> layouts{
        {Form1,
         {.buttons = {"quits", "turn_page"},
          .images = {"Image1"},
          .pictureBoxes = {"Picture1"},
          .focusOrder = {"quits", "turn_page", "Picture1"}}},
        {score,
         {.buttons = {"turn_page", "quits"},
          .focusOrder = {"turn_page", "quits"},
          .defaultButton = "quits"}},
        {love1,
         {.buttons = {"Command1", "quits", "turn_page"},
          .images = {"Image1"},
          .pictureBoxes = QStringList{"Picture1"} + boxes + symbols,
          .draggable = boxes + symbols,
          .focusOrder = {"quits", "turn_page", "Command1", "Picture1", "seq1", "box1", "seq6", "box2", "box3", "box4",
                         "box5", "box6", "seq2", "seq3", "seq5", "seq4"}}},
        {love3,
         {.buttons = {"Command1", "quits", "turn_page"},
          .images = {"Image1"},
          .pictureBoxes = {"Picture1"},
          .focusOrder = {"quits", "turn_page", "Command1", "Picture1"}}},
        {love4,
         {.buttons = {"Command1", "quits", "turn_page"},
          .images = {"Image1"},
          .pictureBoxes = {"Picture1"},
          .focusOrder = {"turn_page", "Command1", "quits", "Picture1"}}},
        {About_Midi,
         {.buttons = {"quits1"},
          .pictureBoxes = {"Picture1"},
          .focusOrder = {"quits1", "Picture1"}}},
        {love5,
         {.buttons = {"turn_page", "quits", "Command1"},
          .images = {"Image1"},
          .focusOrder = {"turn_page", "quits", "Command1"},
          .defaultButton = "Command1"}},
        {frm_AboutBox,
         {.buttons = {"btn_OK"},
          .images = {"Image1"},
          .focusOrder = {"btn_OK"},
          .cancelButton = "btn_OK"}},
        {score2,
         {.buttons = {"turn_page", "quits"},
          .focusOrder = {"turn_page", "quits"},
          .defaultButton = "quits"}},
        {Love6,
         {.buttons = {"Command1", "Exit"},
          .images = {"Image1"},
          .pictureBoxes = {"Picture2"},
          .focusOrder = {"Command1", "Exit", "Picture2"}}},
        {Score3,
         {.buttons = {"Command1", "Command2"},
          .pictureBoxes = {"Picture1"},
          .focusOrder = {"Command1", "Command2", "Picture1"}}},
    };
    return layouts.at(form);
}

QString Action::describe() const
{
    const QString on = nameOf(form);
    switch (kind) {
    case Kind::Click: return QStringLiteral("click %1.%2").arg(on, control);
    case Kind::Drag: return QStringLiteral("drag %1.%2 onto %3").arg(on, control, target);
    case Kind::Key: return QStringLiteral("key %1 on %2").arg(nameOf(key), on);
    case Kind::Close: return QStringLiteral("close request on %1").arg(on);
    }
    return {};
}

// Every handler of the program but the drops, each as its table states it.
const std::vector<ProgramModel::HandlerRow>& ProgramModel::handlerTable()
{
    using M = ProgramModel;
    static const std::vector<HandlerRow> table{
        {Form1, "Image1_Click", [](M& m) { m.show(frm_AboutBox); }},
        {Form1, "turn_page_Click", [](M& m) { m.pointer(true); m.show(love1); m.pointer(false); m.hide(Form1); }},
        {Form1, "quits_Click", [](M& m) { m.quitProgram(true); }},
        {Form1, "Form_QueryUnload", [](M& m) { m.message(partingQuote); m.end(); }},

        {love1, "Command1_Click", [](M& m) { m.show(Form1); m.hide(love1); }},
        {love1, "turn_page_Click", [](M& m) { m.show(love3); m.hide(love1); }},
        {love1, "Image1_Click", [](M& m) { m.check(); }},
        {love1, "quits_Click", [](M& m) { m.quitProgram(true); }},

        {About_Midi, "quits1_Click", [](M& m) { m.pointer(true); m.show(love1); m.pointer(false); m.hide(About_Midi); }},

        {love3, "Command1_Click", [](M& m) { m.show(love1); m.hide(love3); }},
        {love3, "turn_page_Click", [](M& m) { m.show(love4); m.hide(love3); }},
        {love3, "Image1_Click", [](M& m) { m.show(score); }},
        {love3, "quits_Click", [](M& m) { m.quitProgram(false); }},

        {score, "turn_page_Click", [](M& m) { m.show(love3); m.hide(score); }},
        {score, "quits_Click", [](M& m) { m.quitProgram(false); }},

        {love4, "Command1_Click", [](M& m) { m.show(love3); m.hide(love4); }},
        {love4, "turn_page_Click", [](M& m) { m.show(love5); m.hide(love4); }},
        {love4, "Image1_Click", [](M& m) { m.answerSelector_ = 1; m.show(score2); m.unload(love4); }},
        {love4, "quits_Click", [](M& m) { m.quitProgram(false); }},

        {love5, "turn_page_Click", [](M& m) { m.show(love4); m.hide(love5); }},
        {love5, "Command1_Click", [](M& m) { m.show(Love6); m.hide(love5); }},
        {love5, "Image1_Click", [](M& m) { m.answerSelector_ = 2; m.show(score2); m.unload(love5); }},
        {love5, "quits_Click", [](M& m) { m.quitProgram(false); }},

        // Two tests, one after the other; the first sets the selector back to 0 before the second.
        {score2, "turn_page_Click",
         [](M& m) {
             if (m.answerSelector_ == 1) {
                 m.show(love4);
                 m.answerSelector_ = 0;
                 m.unload(score2);
             }
             if (m.answerSelector_ == 2) {
                 m.show(love5);
                 m.answerSelector_ = 0;
                 m.unload(score2);
             }
         }},
        {score2, "quits_Click", [](M& m) { m.quitProgram(false); }},

        {Love6, "Command1_Click", [](M& m) { m.show(love5); m.hide(Love6); }},
        {Love6, "Image1_Click", [](M& m) { m.show(Score3); m.hide(Love6); }},
        {Love6, "Exit_Click", [](M& m) { m.quitProgram(false); }},

        {Score3, "Command1_Click", [](M& m) { m.show(Love6); m.hide(Score3); }},
        {Score3, "Command2_Click", [](M& m) { m.quitProgram(false); }},

        {frm_AboutBox, "Image1_Click", [](M& m) { m.message(vz::frm_AboutBox::selfIntroduction); }},
        {frm_AboutBox, "btn_OK_Click", [](M& m) { m.unload(frm_AboutBox); }},
    };
    return table;
}

// What a Form_Load does that shows outside its own texts.
const std::vector<ProgramModel::HandlerRow>& ProgramModel::loadTable()
{
    using M = ProgramModel;
    static const std::vector<HandlerRow> table{
        {frm_AboutBox, "Form_Load", [](M& m) { m.pointer(false); }},
        {score2, "Form_Load",
         [](M& m) { m.answerShown_ = m.answerSelector_ == 1 || m.answerSelector_ == 2 ? m.answerSelector_ : 0; }},
    };
    return table;
}

ProgramModel::ProgramModel()
{
    show(Form1);
    calls_.clear();
}

bool ProgramModel::canApply(const Action& action) const { return !ended_ && form(action.form).visible; }

QStringList ProgramModel::apply(const Action& action)
{
    calls_.clear();
    if (!canApply(action))
        return calls_;
    const Layout& layout = layoutOf(action.form);
    switch (action.kind) {
    case Action::Kind::Click:
        // A button takes the focus from the mouse; a picture or an image does not, and a picture
        // that cannot be dragged has no click to handle.
        if (layout.buttons.contains(action.control)) {
            state(action.form).focus = action.control;
            raise(action.form, action.control, "Click");
        } else if (layout.images.contains(action.control)) {
            raise(action.form, action.control, "Click");
        } else if (layout.draggable.contains(action.control)) {
            // The press starts a drag at once; released where it started, it drops on itself.
            drop(action.form, action.control, action.control);
        }
        break;
    case Action::Kind::Drag:
        if (layout.draggable.contains(action.control))
            drop(action.form, action.control, action.target);
        break;
    case Action::Kind::Key: press(action.form, action.key); break;
    case Action::Kind::Close: raise(action.form, nameOf(action.form), "QueryUnload"); break;
    }
    return calls_;
}

void ProgramModel::raise(FormId form, const QString& control, const QString& event)
{
    const QString handler = (control == nameOf(form) ? QStringLiteral("Form") : control) + '_' + event;
    for (const HandlerRow& row : handlerTable())
        if (row.form == form && handler.compare(QLatin1String(row.handler), Qt::CaseInsensitive) == 0)
            return row.run(*this);
}

void ProgramModel::clickButton(FormId form, const QString& button) { raise(form, button, "Click"); }

// Tab and Shift+Tab walk the focus order; Enter clicks the focused button or else the Default
// button; Space clicks the focused button; Esc clicks the Cancel button.
void ProgramModel::press(FormId form, Key key)
{
    const Layout& layout = layoutOf(form);
    QString& focus = state(form).focus;
    const bool onButton = layout.buttons.contains(focus);
    const qsizetype at = layout.focusOrder.indexOf(focus);
    const qsizetype count = layout.focusOrder.size();
    switch (key) {
    case Key::Tab: focus = layout.focusOrder[(at + 1) % count]; break;
    case Key::ShiftTab: focus = layout.focusOrder[(at + count - 1) % count]; break;
    case Key::Space:
        if (onButton)
            clickButton(form, focus);
        break;
    case Key::Enter:
        if (onButton)
            clickButton(form, focus);
        else if (!layout.defaultButton.isEmpty())
            clickButton(form, layout.defaultButton);
        break;
    case Key::Esc:
        if (!layout.cancelButton.isEmpty())
            clickButton(form, layout.cancelButton);
        break;
    }
}

// Only the boxes of the sequence puzzle handle a drop; anywhere else nothing happens.
void ProgramModel::drop(FormId form, const QString& source, const QString& target)
{
    if (form == love1 && boxes.contains(target))
        dropOnBox(target, source);
}

QString ProgramModel::pictureHeldBy(const QString& control) const
{
    return symbols.contains(control) ? control : boxes_.at(control);
}

// The drop rule: the box takes the source's picture, and a drop that brings the picture of the
// box's expected symbol counts, whatever the box showed before.
void ProgramModel::dropOnBox(const QString& box, const QString& source)
{
    const QString picture = pictureHeldBy(source);
    boxes_[box] = picture;
    if (picture == expectedSymbol.at(box))
        ++dropScore_;
}

void ProgramModel::check()
{
    ++checkCount_;
    if (checkCount_ == guessLimit) {
        sound("donkey.wav");
        message(guessWarning);
        checkCount_ = 0;
        unload(love1);
        show(Form1);
    }
    // Six right drops open the solution page; past six the check says nothing at all.
    if (dropScore_ < gradingMessages.size()) {
        sound("bubbles.wav");
        message(gradingMessages[dropScore_]);
    } else if (dropScore_ == gradingMessages.size()) {
        sound("appl.wav");
        show(About_Midi);
    }
}

void ProgramModel::show(FormId id)
{
    FormState& form = state(id);
    form.created = true;
    if (!form.loaded) {
        form.loaded = true;
        ++form.builds;
        form.focus = layoutOf(id).focusOrder.value(0);
        if (id == love1)
            for (const QString& box : boxes)
                boxes_[box] = box;
        for (const HandlerRow& row : loadTable())
            if (row.form == id)
                row.run(*this);
    }
    form.visible = true;
}

void ProgramModel::hide(FormId id)
{
    state(id).created = true;
    state(id).visible = false;
}

void ProgramModel::unload(FormId id)
{
    FormState& form = state(id);
    form.created = true;
    form.loaded = false;
    form.visible = false;
    form.focus.clear();
}

void ProgramModel::end()
{
    calls_ << QStringLiteral("end");
    ended_ = true;
    for (FormState& form : forms_)
        form.visible = false;
}

void ProgramModel::quitProgram(bool withBusyPointer)
{
    if (withBusyPointer)
        pointer(true);
    sound("think.wav");
    if (withBusyPointer)
        pointer(false);
    message(partingQuote);
    end();
}

}  // namespace vz::model
