#include "model/ProgramModel.h"

#include "forms/frm_AboutBox.h"
#include "support/ProgramFixture.h"

#include <utility>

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

// Up and down between the row of boxes and the row of symbols: to the one whose middle lies
// nearest across, by the places of the layout table.
const std::map<QString, QString> below{
    {"box1", "seq2"}, {"box2", "seq2"}, {"box3", "seq3"}, {"box4", "seq4"}, {"box5", "seq4"}, {"box6", "seq6"},
};
const std::map<QString, QString> above{
    {"seq1", "box1"}, {"seq2", "box2"}, {"seq3", "box3"}, {"seq4", "box4"}, {"seq5", "box5"}, {"seq6", "box6"},
};

constexpr int guessLimit = 10;
const QString guessWarning = QStringLiteral(" Are you just GUESSING??");

// The grading of a check below six right drops: the message for each count.
using test::gradingMessages;

}  // namespace

QString nameOf(Key key)
{
    static const QStringList names{"Tab", "Shift+Tab", "Enter", "Space", "Esc", "Left", "Right", "Up", "Down"};
    return names[static_cast<int>(key)];
}

// What a person can reach on a form, read off its template.
Layout layoutFrom(const FormTemplate& form)
{
    Layout layout{.focusOrder = form.focusOrder};
    for (const ControlTemplate& row : form.controls) {
        switch (row.kind) {
        case ControlKind::CommandButton:
            layout.buttons << row.name;
            if (row.behaviour.isDefault)
                layout.defaultButton = row.name;
            if (row.behaviour.isCancel)
                layout.cancelButton = row.name;
            break;
        case ControlKind::Image: layout.images << row.name; break;
        case ControlKind::PictureBox:
            layout.pictureBoxes << row.name;
            if (row.behaviour.draggable)
                layout.draggable << row.name;
            if (binds(row, u"DragDrop"))
                layout.takeDrops << row.name;
            break;
        case ControlKind::Label:
        case ControlKind::Line: break;
        }
    }
    return layout;
}

const Layout& layoutOf(FormId form)
{
    static const std::map<FormId, Layout> layouts = [] {
        std::map<FormId, Layout> all;
        for (FormId each : everyForm)
            all[each] = layoutFrom(templateOf(each));
        return all;
    }();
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
        {Form1, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::WhileTheSoundStarts); }},
        {Form1, "Form_QueryUnload", [](M& m) { m.message(partingQuote); m.end(); }},

        {love1, "Command1_Click", [](M& m) { m.show(Form1); m.hide(love1); }},
        {love1, "turn_page_Click", [](M& m) { m.show(love3); m.hide(love1); }},
        {love1, "Image1_Click", [](M& m) { m.check(); }},
        {love1, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::WhileTheSoundStarts); }},

        {About_Midi, "quits1_Click", [](M& m) { m.pointer(true); m.show(love1); m.pointer(false); m.hide(About_Midi); }},

        {love3, "Command1_Click", [](M& m) { m.show(love1); m.hide(love3); }},
        {love3, "turn_page_Click", [](M& m) { m.show(love4); m.hide(love3); }},
        {love3, "Image1_Click", [](M& m) { m.show(score); }},
        {love3, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        {score, "turn_page_Click", [](M& m) { m.show(love3); m.hide(score); }},
        {score, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        {love4, "Command1_Click", [](M& m) { m.show(love3); m.hide(love4); }},
        {love4, "turn_page_Click", [](M& m) { m.show(love5); m.hide(love4); }},
        {love4, "Image1_Click",
         [](M& m) { m.answerSelector_ = AnswerSelector::RiverCrossing; m.show(score2); m.unload(love4); }},
        {love4, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        {love5, "turn_page_Click", [](M& m) { m.show(love4); m.hide(love5); }},
        {love5, "Command1_Click", [](M& m) { m.show(Love6); m.hide(love5); }},
        {love5, "Image1_Click",
         [](M& m) { m.answerSelector_ = AnswerSelector::TwoRiddles; m.show(score2); m.unload(love5); }},
        {love5, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        // Two tests, one after the other; the first sets the selector back to 0 before the second.
        {score2, "turn_page_Click",
         [](M& m) {
             if (m.answerSelector_ == AnswerSelector::RiverCrossing) {
                 m.show(love4);
                 m.answerSelector_ = AnswerSelector::None;
                 m.unload(score2);
             }
             if (m.answerSelector_ == AnswerSelector::TwoRiddles) {
                 m.show(love5);
                 m.answerSelector_ = AnswerSelector::None;
                 m.unload(score2);
             }
         }},
        {score2, "quits_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        {Love6, "Command1_Click", [](M& m) { m.show(love5); m.hide(Love6); }},
        {Love6, "Image1_Click", [](M& m) { m.show(Score3); m.hide(Love6); }},
        {Love6, "Exit_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

        {Score3, "Command1_Click", [](M& m) { m.show(Love6); m.hide(Score3); }},
        {Score3, "Command2_Click", [](M& m) { m.quitProgram(BusyPointer::None); }},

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
         [](M& m) {
             const bool known = m.answerSelector_ == AnswerSelector::RiverCrossing ||
                                m.answerSelector_ == AnswerSelector::TwoRiddles;
             m.answerShown_ = known ? static_cast<int>(m.answerSelector_) : 0;
         }},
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
        // that cannot be dragged has no click to handle. Whatever is clicked, other than a
        // picture that can be picked up, puts back the one picked up.
        if (layout.draggable.contains(action.control)) {
            clickInPlace(action.form, action.control);
            break;
        }
        state(action.form).held.clear();
        if (layout.buttons.contains(action.control)) {
            state(action.form).focus = action.control;
            raise(action.form, action.control, "Click");
        } else if (layout.images.contains(action.control)) {
            raise(action.form, action.control, "Click");
        }
        break;
    case Action::Kind::Drag:
        if (!layout.draggable.contains(action.control))
            break;
        // Let go on the control it started on, a drag is a click.
        if (action.target == action.control) {
            clickInPlace(action.form, action.control);
            break;
        }
        state(action.form).held.clear();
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

// A click on a button or an image puts back the picture picked up, then runs its handler.
void ProgramModel::clickButton(FormId form, const QString& button)
{
    state(form).held.clear();
    raise(form, button, "Click");
}

// Tab and Shift+Tab walk the focus cycle; Enter clicks the focused button or image, picks up or
// puts down a focused picture on a form without a Default button, or else clicks the Default
// button; Space clicks the focused button or image, or picks up or puts down a focused picture;
// Esc puts back the picture picked up, or else clicks the Cancel button.
void ProgramModel::press(FormId form, Key key)
{
    const Layout& layout = layoutOf(form);
    FormState& now = state(form);
    const QString focus = now.focus;
    const bool clickable = layout.buttons.contains(focus) || layout.images.contains(focus);
    const bool onPicture = layout.draggable.contains(focus);
    const QStringList cycle = layout.focusCycle();
    const qsizetype at = cycle.indexOf(focus);
    const qsizetype count = cycle.size();
    switch (key) {
    case Key::Tab: now.focus = cycle[(at + 1) % count]; break;
    case Key::ShiftTab: now.focus = cycle[(at + count - 1) % count]; break;
    case Key::Space:
        if (clickable)
            clickButton(form, focus);
        else if (onPicture)
            activatePicture(form, focus);
        break;
    case Key::Enter:
        if (clickable)
            clickButton(form, focus);
        else if (onPicture && layout.defaultButton.isEmpty())
            activatePicture(form, focus);
        else if (!layout.defaultButton.isEmpty())
            clickButton(form, layout.defaultButton);
        break;
    case Key::Esc:
        if (!now.held.isEmpty())
            now.held.clear();
        else if (!layout.cancelButton.isEmpty())
            clickButton(form, layout.cancelButton);
        break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: arrow(form, key); break;
    }
}

// On a button an arrow goes on along the focus cycle (Right and Down) or back (Left and Up); on
// a picture that can be picked up it goes along its row or to the next row; elsewhere nowhere.
void ProgramModel::arrow(FormId form, Key key)
{
    const Layout& layout = layoutOf(form);
    QString& focus = state(form).focus;
    const bool onward = key == Key::Right || key == Key::Down;
    if (layout.buttons.contains(focus)) {
        press(form, onward ? Key::Tab : Key::ShiftTab);
        return;
    }
    if (!layout.draggable.contains(focus))
        return;
    if (key == Key::Up || key == Key::Down) {
        const auto& next = key == Key::Up ? above : below;
        if (const auto to = next.find(focus); to != next.end())
            focus = to->second;
        return;
    }
    const QStringList& row = boxes.contains(focus) ? boxes : symbols;
    const qsizetype at = row.indexOf(focus) + (onward ? 1 : -1);
    if (at >= 0 && at < row.size())
        focus = row[at];
}

// Pressed and let go on a picture that can be dragged: a box takes the picture picked up, or
// else, as ever, itself; a symbol is picked up, or put back when it is the one picked up.
void ProgramModel::clickInPlace(FormId form, const QString& control)
{
    const bool takesDrops = layoutOf(form).takeDrops.contains(control);
    if (!state(form).held.isEmpty() && takesDrops)
        return putDown(form, control);
    drop(form, control, control);
    if (!takesDrops)
        pickUpOrPutBack(form, control);
}

// Space or Enter on a picture: a box takes the picture picked up; a picture is picked up, or
// put back when it is the one picked up.
void ProgramModel::activatePicture(FormId form, const QString& control)
{
    if (!state(form).held.isEmpty() && layoutOf(form).takeDrops.contains(control))
        putDown(form, control);
    else
        pickUpOrPutBack(form, control);
}

void ProgramModel::pickUpOrPutBack(FormId form, const QString& control)
{
    QString& held = state(form).held;
    if (held == control) {
        held.clear();
    } else {
        held = control;
        ++pickUps_;
    }
}

// Exactly the drop of the picture picked up on the box.
void ProgramModel::putDown(FormId form, const QString& box)
{
    const QString source = std::exchange(state(form).held, {});
    ++putDowns_;
    drop(form, source, box);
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

// The drop rule: the box takes the source's picture; nothing is counted.
void ProgramModel::dropOnBox(const QString& box, const QString& source) { boxes_[box] = pictureHeldBy(source); }

// The check grades the row as it stands when the question mark is clicked: the boxes that show
// their expected symbol.
void ProgramModel::check()
{
    ++checkCount_;
    dropScore_ = 0;
    for (const auto& [box, symbol] : expectedSymbol)
        if (boxes_.at(box) == symbol)
            ++dropScore_;
    if (checkCount_ == guessLimit) {
        sound("donkey.wav");
        message(guessWarning);
        checkCount_ = 0;
        unload(love1);
        show(Form1);
    }
    // The whole row right opens the solution page.
    if (dropScore_ < gradingMessages.size()) {
        sound("bubbles.wav");
        message(gradingMessages[dropScore_]);
    } else {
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
    state(id).held.clear();
}

void ProgramModel::unload(FormId id)
{
    FormState& form = state(id);
    form.created = true;
    form.loaded = false;
    form.visible = false;
    form.focus.clear();
    form.held.clear();
}

void ProgramModel::end()
{
    calls_ << QStringLiteral("end");
    ended_ = true;
    for (FormState& form : forms_)
        form.visible = false;
}

void ProgramModel::quitProgram(BusyPointer busyPointer)
{
    const bool busy = busyPointer == BusyPointer::WhileTheSoundStarts;
    if (busy)
        pointer(true);
    sound("think.wav");
    if (busy)
        pointer(false);
    message(partingQuote);
    end();
}

}  // namespace vz::model
