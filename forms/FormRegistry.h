#pragma once

// The eleven form instances, each created on first use and kept until the program ends; the form
// operations and the exit sequence; and the program's one global variable.

#include "forms/Form.h"
#include "forms/Pages.h"
#include "forms/Services.h"

#include <array>
#include <functional>
#include <memory>

namespace vz {

class FormRegistry {
public:
    using Factories = FormFactories;

    // Every form as the page list makes it, or as a test makes its own.
    explicit FormRegistry(Services& services, Factories factories = formFactories());
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    // Creates the instance the first time a form is named.
    Form& form(FormId id);
    // The instance if it was ever created; null otherwise.
    Form* existing(FormId id) const;

    // Program start: the start-up form is loaded and shown.
    void start();

    void Show(FormId id);
    void Hide(FormId id);
    void Unload(FormId id);
    // Stops the running handler at once, closes every window and ends the event loop (status 0).
    [[noreturn]] void End();
    bool hasEnded() const { return ended_; }

    void showMessage(const QString& text);
    void playSoundCue(const QString& fileName);
    void setBusyPointer(bool on);
    [[noreturn]] void quitProgram(BusyPointer busyPointer);

    // Runs one handler started by the user. End inside it stops it here and nowhere later.
    void runHandler(const std::function<void()>& handler);

    // Which answer the shared answer page shows.
    AnswerSelector answerSelector = AnswerSelector::None;

private:
    Services& services_;
    Factories factories_;
    std::array<std::unique_ptr<Form>, formCount> slots_;
    bool ended_ = false;
};

}  // namespace vz
