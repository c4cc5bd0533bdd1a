#pragma once

// A form instance: its template, its window while loaded, and its handlers, bound by name
// ("control_event", letter case ignored). The instance lives until the program ends; the window
// comes and goes with Show and Unload.

#include "forms/Pages.h"
#include "ui/FormTemplate.h"
#include "ui/FormWindow.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace vz {

// Whether the exit sequence shows the hourglass while it starts its sound.
enum class BusyPointer { None, WhileTheSoundStarts };

struct Handler {
    QString name;  // e.g. "turn_page_Click", "Form_Load"
    std::function<void(const EventArgs&)> run;
};
using HandlerTable = std::vector<Handler>;

class Form {
public:
    Form(FormRegistry& registry, FormId id, const FormTemplate& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormTemplate& formTemplate() const { return layout_; }
    // Its handlers, each by the name that binds it.
    const HandlerTable& handlers() const { return handlers_; }

    FormId id() const { return id_; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    FormWindow* window() const { return window_.get(); }

    // What the registry's Show, Hide and Unload do to the form's window: build it (running
    // Form_Load) if there is none, and show it; hide it; destroy it, keeping the form.
    void loadAndShowWindow();
    void hideWindow();
    void destroyWindow();

    // An event from the user: runs the bound handler, if any, as one whole handler of the program.
    bool raiseEvent(const QString& control, const QString& event, const EventArgs& args);

protected:
    // What a handler may use: the other forms, the services, the one global, and its own controls.
    void Show(FormId form);
    void Hide(FormId form);
    void Unload(FormId form);
    [[noreturn]] void End();
    void showMessage(const QString& text);
    void playSoundCue(const QString& fileName);
    void setBusyPointer(bool on);
    [[noreturn]] void quitProgram(BusyPointer busyPointer);
    AnswerSelector& answerSelector();

    // A text of the form's own (marked QT_TRANSLATE_NOOP in the form's name), in the program's language.
    QString translated(const QString& source) const;

    void setCaption(const QString& control, const QString& text);
    // What a screen reader calls the page, where it depends on what the page shows.
    void setPageName(const QString& name);
    void setVisible(const QString& control, bool visible);
    Picture picture(const QString& control) const;
    void setPicture(const QString& control, Picture picture);

    // A handler's binding, made with the form (VZ_HANDLER below).
    struct Binding {};
    template <class F>
    Binding bind(const char* name, void (F::*method)())
    {
        handlers_.push_back(
            {QString::fromLatin1(name), [this, method](const EventArgs&) { (static_cast<F*>(this)->*method)(); }});
        return {};
    }
    template <class F>
    Binding bind(const char* name, void (F::*method)(const EventArgs&))
    {
        handlers_.push_back({QString::fromLatin1(name),
                             [this, method](const EventArgs& args) { (static_cast<F*>(this)->*method)(args); }});
        return {};
    }

private:
    const Handler* findHandler(const QString& control, const QString& event) const;
    Control& control(const QString& name) const;

    FormRegistry& registry_;
    const FormId id_;
    const FormTemplate& layout_;
    std::unique_ptr<FormWindow> window_;
    HandlerTable handlers_;
};

}  // namespace vz

// Declares a handler of a form's class and binds it, by its name, to the event that the name names
// (letter case aside): VZ_HANDLER(quits_Click) declares void quits_Click(). A drop's handler takes
// the drop: VZ_DROP_HANDLER(box1_DragDrop) declares void box1_DragDrop(const EventArgs& drop).
#define VZ_HANDLER(name) \
    void name();         \
    const Binding name##Binding = bind(#name, &std::remove_reference_t<decltype(*this)>::name)
#define VZ_DROP_HANDLER(name)         \
    void name(const EventArgs& drop); \
    const Binding name##Binding = bind(#name, &std::remove_reference_t<decltype(*this)>::name)
