#include "forms/FormRegistry.h"

#include "forms/ProgramTexts.h"

namespace vz {

namespace {

// Unwinds the running handler when the program ends; caught only where a handler was started.
struct EndRequested {};

}  // namespace

FormRegistry::FormRegistry(Services& services, Factories factories)
    : services_(services), factories_(std::move(factories))
{
}

FormRegistry::~FormRegistry() = default;

Form& FormRegistry::form(FormId id)
{
    auto& slot = slots_[static_cast<std::size_t>(id)];
    if (!slot)
        slot = factories_[static_cast<std::size_t>(id)](*this);
    return *slot;
}

Form* FormRegistry::existing(FormId id) const { return slots_[static_cast<std::size_t>(id)].get(); }

void FormRegistry::start()
{
    runHandler([this] { Show(FormId::Form1); });
}

void FormRegistry::Show(FormId id) { form(id).loadAndShowWindow(); }
void FormRegistry::Hide(FormId id) { form(id).hideWindow(); }
void FormRegistry::Unload(FormId id) { form(id).destroyWindow(); }

void FormRegistry::End()
{
    if (!ended_) {
        ended_ = true;
        for (auto& slot : slots_)
            if (slot && slot->window())
                slot->window()->hide();
        services_.endEventLoop();
    }
    throw EndRequested{};
}

void FormRegistry::showMessage(const QString& text)
{
    services_.showMessage(text);
    // The box runs its own event loop; if the program ended meanwhile, so does this handler.
    if (ended_)
        throw EndRequested{};
}

void FormRegistry::playSoundCue(const QString& fileName) { services_.playSoundCue(fileName); }

void FormRegistry::setBusyPointer(bool on) { services_.setBusyPointer(on); }

void FormRegistry::quitProgram(BusyPointer busyPointer)
{
    const bool busy = busyPointer == BusyPointer::WhileTheSoundStarts;
    if (busy)
        setBusyPointer(true);
    playSoundCue(QStringLiteral("think.wav"));
    if (busy)
        setBusyPointer(false);
    showMessage(programText(partingQuote));
    End();
}

void FormRegistry::runHandler(const std::function<void()>& handler)
{
    if (ended_)
        return;
    try {
        handler();
    } catch (const EndRequested&) {
        // The program has ended; nothing more of the handler runs.
    }
}

}  // namespace vz
