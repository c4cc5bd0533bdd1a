#pragma once

// A form instance: its template, its window while loaded, and its handlers, bound by name
// ("control_event", letter case ignored). The instance lives until the program ends; the window
// comes and goes with Show and Unload.

#include "forms/Pages.h"
#include "ui/FormTemplate.h"
#include "ui/FormWindow.h"

#include <functional>
#include <memory>
#include <vector>

namespace vz {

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
    virtual HandlerTable handlers() = 0;

    FormId id() const { return id_; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    FormWindow* window() const { return window_.get(); }

    // The form operations, as the registry performs them.
    void show();
    void hide();
    void unload();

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
    [[noreturn]] void quitProgram(bool withBusyPointer);
    AnswerSelector& answerSelector();

    void setCaption(const QString& control, const QString& text);
    // What a screen reader calls the page, where it depends on what the page shows.
    void setPageName(const QString& name);
    void setVisible(const QString& control, bool visible);
    Picture picture(const QString& control) const;
    void setPicture(const QString& control, Picture picture);

    // Binds a member function by its own name: on("love1::box1_DragDrop", &love1::box1_DragDrop).
    template <class F>
    Handler on(const char* qualifiedName, void (F::*method)())
    {
        return {handlerName(qualifiedName), [this, method](const EventArgs&) { (static_cast<F*>(this)->*method)(); }};
    }
    template <class F>
    Handler on(const char* qualifiedName, void (F::*method)(const EventArgs&))
    {
        return {handlerName(qualifiedName),
                [this, method](const EventArgs& args) { (static_cast<F*>(this)->*method)(args); }};
    }

private:
    static QString handlerName(const char* qualifiedName);
    const Handler* findHandler(const QString& control, const QString& event);
    Control& control(const QString& name) const;

    FormRegistry& registry_;
    const FormId id_;
    const FormTemplate& layout_;
    std::unique_ptr<FormWindow> window_;
    std::vector<Handler> handlers_;
    bool handlersBound_ = false;
};

}  // namespace vz

// Binds a handler to the event its name names: VZ_HANDLER(Form1::quits_Click).
#define VZ_HANDLER(method) on(#method, &method)
