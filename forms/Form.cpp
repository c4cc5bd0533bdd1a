/*
 * Connects a form's named handlers to its window. A user event enters through raiseEvent, which
 * looks the handler up by name and has the registry run it. The handler then works through the
 * protected calls below, which either pass straight to the registry or change something in the
 * form's own window. Calls that name a control need that window, so they can only follow the point
 * where loadAndShowWindow has built it.
 */
#include "forms/Form.h"

#include "forms/FormRegistry.h"
#include "ui/PictureCatalogue.h"
#include "ui/Translation.h"

namespace vz {

// The template is held by reference and must outlive the form. No handler is bound yet: the
// derived class's Binding members call bind after this constructor has finished.
Form::Form(FormRegistry& registry, FormId id, const FormTemplate& layout)
    : registry_(registry), id_(id), layout_(layout)
{
}

Form::~Form() = default;

bool Form::isVisible() const { return window_ && window_->isVisible(); }

void Form::loadAndShowWindow()
{
    if (!window_) {
        // window_ is set before Load runs, because that handler already reaches its controls
        // through it.
        window_ = std::make_unique<FormWindow>(
            formTemplate(), &PictureCatalogue::picture, &PictureCatalogue::icon,
            [this](const QString& control, const QString& event, const EventArgs& args) {
                return raiseEvent(control, event, args);
            });
        // Part of the handler that called Show: End inside it must unwind that handler too.
        if (const Handler* load = findHandler(formTemplate().name, QStringLiteral("Load")))
            load->run({});
    }
    window_->showAsTemplate();
}

void Form::hideWindow()
{
    if (window_)
        window_->hide();
}

void Form::destroyWindow()
{
    if (!window_)
        return;
    // The handler that unloads its own form may still be running inside one of its controls.
    window_->hide();
    // window_ is null from here on, so the next Show builds a fresh window and runs Load again,
    // even if the old one still awaits deletion.
    window_.release()->deleteLater();
}

bool Form::raiseEvent(const QString& control, const QString& event, const EventArgs& args)
{
    const Handler* handler = findHandler(control, event);
    if (!handler)
        return false;
    registry_.runHandler([&] { handler->run(args); });
    // True means that a handler is bound, even if the program had already ended and runHandler
    // skipped it.
    return true;
}

const Handler* Form::findHandler(const QString& control, const QString& event) const
{
    // A form's own events go by the name "Form", its controls' by their names.
    const QString owner = control == formTemplate().name ? QStringLiteral("Form") : control;
    // On Form1, "Form1" with "Load" gives "Form_Load", and "quits" with "Click" gives
    // "quits_Click".
    const QString name = owner + QLatin1Char('_') + event;
    for (const Handler& handler : handlers_)
        if (handler.name.compare(name, Qt::CaseInsensitive) == 0)
            return &handler;
    return nullptr;
}

void Form::Show(FormId form) { registry_.Show(form); }
void Form::Hide(FormId form) { registry_.Hide(form); }
void Form::Unload(FormId form) { registry_.Unload(form); }
void Form::End() { registry_.End(); }
void Form::showMessage(const QString& text) { registry_.showMessage(text); }
void Form::playSoundCue(const QString& fileName) { registry_.playSoundCue(fileName); }
void Form::setBusyPointer(bool on) { registry_.setBusyPointer(on); }
void Form::quitProgram(BusyPointer busyPointer) { registry_.quitProgram(busyPointer); }
AnswerSelector& Form::answerSelector() { return registry_.answerSelector; }

Control& Form::control(const QString& name) const
{
    Control* found = window_ ? window_->control(name) : nullptr;
    // A form without a window ends up here too, just like a misspelt name.
    if (!found)
        qFatal("%s: no loaded control %s", qPrintable(formTemplate().name), qPrintable(name));
    return *found;
}

QString Form::translated(const QString& source) const { return vz::translated(formTemplate().name, source); }

void Form::setCaption(const QString& name, const QString& text)
{
    auto& widget = control(name).widget();
    if (auto* label = dynamic_cast<LabelControl*>(&widget))
        label->showText(text);
    else if (auto* button = qobject_cast<QPushButton*>(&widget))
        button->setText(text);
}

void Form::setPageName(const QString& name)
{
    if (window_)
        window_->setSpokenName(name);
}

void Form::setVisible(const QString& name, bool visible) { control(name).widget().setVisible(visible); }

Picture Form::picture(const QString& name) const { return pictureOf(control(name)); }

void Form::setPicture(const QString& name, Picture picture)
{
    if (auto* holder = dynamic_cast<PictureHolder*>(&control(name)))
        holder->setPicture(std::move(picture));
}

}  // namespace vz
