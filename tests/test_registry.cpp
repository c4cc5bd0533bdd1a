/*
 * Runs a FormRegistry in which one small probe form serves each id, so that the lifecycle rules
 * can be checked apart from the program's pages. The fixture starts the registry on recording
 * services; a test installs a lambda, a mouse click on the probe's button runs it, and the outcome
 * is read from the probe's counters and the service trace. The lambda has to be installed before
 * the click, because the default one does nothing.
 */
#include "forms/FormRegistry.h"
#include "forms/ProgramTexts.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// A page with one button whose Click runs whatever the test puts in `onGo`.
class Probe : public Form {
public:
    Probe(FormRegistry& registry, FormId id) : Form(registry, id, form_)
    {
        form_.name = QStringLiteral("probe%1").arg(static_cast<int>(id));
        form_.window.size = {3000, 2000};
        form_.controls = {{.name = "go",
                           .kind = ControlKind::CommandButton,
                           .text = "Go",
                           .place = {0, 0},
                           .size = {1500, 450},
                           .events = {"go_Click"}}};
        form_.focusOrder = {"go"};
        form_.formEvents = {"Form_Load"};
    }
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(GO_click);  // letter case is ignored

    using Form::End;
    using Form::quitProgram;
    using Form::showMessage;

    int loads = 0;
    // Gives the form some state of its own: tests use it to show that it outlives an unload, or to
    // mark how far a handler got before it was stopped.
    int variable = 0;
    std::function<void(Probe&)> onGo = [](Probe&) {};

private:
    FormTemplate form_;
};

void Probe::Form_Load() { ++loads; }
void Probe::GO_click() { onGo(*this); }

class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormRegistry::Factories factories;
        // Each lambda captures its id by value, since the loop variable is gone by the time the
        // registry creates a form.
        for (FormId form : everyForm)
            factories[static_cast<std::size_t>(form)] = [form](FormRegistry& r) {
                return std::make_unique<Probe>(r, form);
            };
        registry = std::make_unique<FormRegistry>(services, factories);
        registry->start();
    }
    void TearDown() override
    {
        registry.reset();
        // No event loop runs between tests, so deletions put off with deleteLater are carried out
        // here and no widget lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The cast holds because SetUp installs a Probe factory for each id. The form need not be
    // loaded; existing() is the call that tells whether an instance is there yet.
    Probe& probe(FormId id) { return static_cast<Probe&>(registry->form(id)); }
    void clickGo(FormId id)
    {
        // The button is reached through the form's window, so the form has to be loaded before
        // this is called.
        auto* button = qobject_cast<QPushButton*>(&probe(id).window()->control("go")->widget());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    RecordingServices services;
    std::unique_ptr<FormRegistry> registry;
};

TEST_F(Registry, StartLoadsOnlyTheStartUpForm)
{
    EXPECT_TRUE(probe(FormId::Form1).isVisible());
    EXPECT_EQ(probe(FormId::Form1).loads, 1);
    for (FormId form : everyForm) {
        if (form != FormId::Form1) {
            EXPECT_EQ(registry->existing(form), nullptr) << nameOf(form).toStdString();
        }
    }
}

TEST_F(Registry, ShowHideUnloadFollowTheFormLifecycle)
{
    Probe& page = probe(FormId::love1);
    EXPECT_FALSE(page.isLoaded());

    registry->Show(FormId::love1);
    // Kept so that the Show after Hide can be seen to reuse this window.
    FormWindow* built = page.window();
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(page.loads, 1);

    registry->Show(FormId::love1);  // already visible: nothing is rebuilt or reloaded
    registry->Hide(FormId::love1);
    EXPECT_TRUE(page.isLoaded());
    EXPECT_FALSE(page.isVisible());
    registry->Show(FormId::love1);
    EXPECT_EQ(page.window(), built);
    EXPECT_EQ(page.loads, 1);

    page.variable = 42;
    registry->Unload(FormId::love1);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(&probe(FormId::love1), &page);  // the instance and its variables live on
    registry->Show(FormId::love1);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.loads, 2);
    EXPECT_EQ(page.variable, 42);
}

TEST_F(Registry, ExitSequenceWithoutTheBusyPointer)
{
    // quitProgram must not return to the handler: the assignment after it would turn variable from
    // 0 to 1.
    probe(FormId::Form1).onGo = [](Probe& p) {
        p.quitProgram(BusyPointer::None);
        p.variable = 1;
    };
    clickGo(FormId::Form1);
    EXPECT_EQ(services.trace, (QStringList{"sound think.wav", "message " + partingQuote, "end"}));
    EXPECT_EQ(probe(FormId::Form1).variable, 0);
}

TEST_F(Registry, EndStopsTheHandlerClosesEveryWindowAndIgnoresLaterEvents)
{
    // A second open window shows that End closes more than the caller's own.
    registry->Show(FormId::score);
    probe(FormId::Form1).onGo = [](Probe& p) {
        p.variable = 1;
        p.End();
        p.variable = 2;
    };
    clickGo(FormId::Form1);
    EXPECT_EQ(probe(FormId::Form1).variable, 1);
    EXPECT_EQ(services.ends, 1);
    EXPECT_TRUE(registry->hasEnded());
    EXPECT_FALSE(probe(FormId::Form1).isVisible());
    EXPECT_FALSE(probe(FormId::score).isVisible());

    probe(FormId::Form1).onGo = [](Probe& p) { p.showMessage("late"); };
    // Shown directly, past the registry, so that a click can reach the button after the end; the
    // trace must still hold the single "end" and no late message.
    probe(FormId::Form1).window()->show();
    clickGo(FormId::Form1);
    EXPECT_EQ(services.trace, QStringList{"end"});
}

TEST_F(Registry, EndDuringAMessageBoxAlsoStopsTheHandlerWaitingForIt)
{
    registry->Show(FormId::score);
    probe(FormId::Form1).onGo = [](Probe& p) {
        p.showMessage("first");
        p.variable = 99;
    };
    // This End comes while Form1's handler is still waiting inside showMessage, so two handlers
    // are nested and both must stop: variable stays 0 instead of becoming 99.
    probe(FormId::score).onGo = [](Probe& p) { p.End(); };
    services.whileMessageShown = [this] {
        services.whileMessageShown = nullptr;
        clickGo(FormId::score);
    };
    clickGo(FormId::Form1);
    EXPECT_EQ(services.trace, (QStringList{"message first", "end"}));
    EXPECT_EQ(probe(FormId::Form1).variable, 0);
}

TEST_F(Registry, CloseRequestOnAFormWithoutHandlerKeepsItOpen)
{
    registry->Show(FormId::score);
    probe(FormId::score).window()->close();
    EXPECT_TRUE(probe(FormId::score).isVisible());
    EXPECT_TRUE(services.trace.isEmpty());
}

}  // namespace
}  // namespace vz::test
