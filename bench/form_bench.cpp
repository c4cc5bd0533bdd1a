// Measures the program's own forms from inside, on whatever platform it is started on:
//   form_bench love1 <runs>          builds and shows the sequence puzzle page until it is painted,
//                                    then unloads it, each time next to two empty windows: the page's
//                                    window without its controls, and a plain QWidget of the same
//                                    size and kind; prints the milliseconds of all three, and the
//                                    resident memory every 100 runs
//   form_bench turns <turns> <every> turns the pages of the chain by clicking their real buttons,
//                                    waiting for each page to appear; prints the resident memory
//                                    every <every> turns, and its peak
// The forms run with silent services: no boxes, no sounds.

#include "forms/Pages.h"
#include "forms/FormRegistry.h"
#include "ui/FormWindow.h"
#include "ui/PictureCatalogue.h"
#include "ui/ProgramStyle.h"

#include "ProcessMemory.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using vz::FormId;

class SilentServices : public vz::Services {
public:
    void showMessage(const QString&) override {}
    void playSoundCue(const QString&) override {}
    void setBusyPointer(bool) override {}
    void endEventLoop() override {}
};

// Waits, in the event loop, until a window has been painted on the screen: it is painted and flushed
// whole within the one event that paints its top level.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    void waitForPaint(const QWidget* window)
    {
        while (!painted_.contains(window))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        painted_.clear();
    }
    // Forgets paints so far; the next wait is for a paint that comes after this.
    void reset() { painted_.clear(); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target->isWidgetType() && static_cast<QWidget*>(target)->isWindow())
            painted_.insert(target);
        return false;
    }

private:
    QSet<const QObject*> painted_;
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double showAndUnload(vz::FormRegistry& registry, PaintWatch& watch, FormId id)
{
    watch.reset();
    const Clock::time_point start = Clock::now();
    registry.Show(id);
    watch.waitForPaint(registry.form(id).window());
    const double ms = millisecondsSince(start);
    registry.Unload(id);
    flushDeletes();
    return ms;
}

// Times a window from its making until it has been painted, then destroys it.
template <typename MakeAndShow>
double timeShownThenDeleted(PaintWatch& watch, MakeAndShow makeAndShow)
{
    watch.reset();
    const Clock::time_point start = Clock::now();
    QWidget* window = makeAndShow();
    watch.waitForPaint(window);
    const double ms = millisecondsSince(start);
    window->hide();
    window->deleteLater();
    flushDeletes();
    return ms;
}

// The yardstick: the page's window without its controls. It is built from the page's own window
// properties (size, state, title, icon, colours) and shown as the page is shown (maximized, raised,
// given the keyboard), so the difference is what the page's controls and handlers cost.
double showAndDeleteEmptyPage(PaintWatch& watch, const vz::FormTemplate& empty)
{
    return timeShownThenDeleted(watch, [&] {
        auto* window = new vz::FormWindow(empty, &vz::PictureCatalogue::picture, &vz::PictureCatalogue::icon,
                                          [](const QString&, const QString&, const vz::EventArgs&) { return false; });
        window->showAsTemplate();
        return window;
    });
}

// A plain QWidget of the same size and kind, in the same state (the page is maximized, so the
// window manager makes both as large as the screen), shown and destroyed the same way: it has no
// title or icon of its own and is not raised or given the keyboard, as the page is.
struct WindowKind {
    QSize size;
    Qt::WindowFlags flags;
    Qt::WindowStates states;
};

double showAndDeleteBareWindow(PaintWatch& watch, const WindowKind& kind)
{
    return timeShownThenDeleted(watch, [&] {
        auto* window = new QWidget(nullptr, kind.flags);
        window->resize(kind.size);
        window->setWindowState(kind.states);
        window->show();
        return window;
    });
}

int benchLove1(vz::FormRegistry& registry, PaintWatch& watch, int runs)
{
    registry.Show(FormId::love1);
    const QWidget& page = *registry.form(FormId::love1).window();
    const WindowKind kind{page.size(), page.windowFlags(), page.windowState()};
    const vz::FormTemplate empty{.name = QStringLiteral("empty"),
                                 .window = registry.form(FormId::love1).formTemplate().window};
    registry.Unload(FormId::love1);
    flushDeletes();
    for (int warmUp = 0; warmUp < 5; ++warmUp) {
        showAndUnload(registry, watch, FormId::love1);
        showAndDeleteEmptyPage(watch, empty);
        showAndDeleteBareWindow(watch, kind);
    }
    std::printf("rss 0 %ld\n", memoryKiB());
    for (int run = 1; run <= runs; ++run) {
        std::printf("love1 %.3f\n", showAndUnload(registry, watch, FormId::love1));
        std::printf("empty %.3f\n", showAndDeleteEmptyPage(watch, empty));
        std::printf("bare %.3f\n", showAndDeleteBareWindow(watch, kind));
        if (run % 100 == 0)
            std::printf("rss %d %ld\n", run, memoryKiB());
    }
    return 0;
}

// The chain and the button that leads on or back from each page of it.
struct Page {
    FormId form;
    const char* forward;
    const char* back;
};
constexpr Page chain[] = {
    {FormId::Form1, "turn_page", nullptr},  {FormId::love1, "turn_page", "Command1"},
    {FormId::love3, "turn_page", "Command1"}, {FormId::love4, "turn_page", "Command1"},
    {FormId::love5, "Command1", "turn_page"}, {FormId::Love6, nullptr, "Command1"},
};
constexpr int chainLength = std::size(chain);

int benchTurns(vz::FormRegistry& registry, PaintWatch& watch, int turns, int every)
{
    int at = 0, step = 1;
    const auto turn = [&] {
        if (at + step < 0 || at + step >= chainLength)
            step = -step;
        const Page& page = chain[at];
        QWidget& button = registry.form(page.form).window()->control(step > 0 ? page.forward : page.back)->widget();
        watch.reset();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        at += step;
        // As a person would, wait for the page to appear before the next click.
        watch.waitForPaint(registry.form(chain[at].form).window());
        // A click that turned no page would make every figure below meaningless.
        if (!registry.form(chain[at].form).isVisible() || registry.form(page.form).isVisible()) {
            std::fprintf(stderr, "form_bench: the click did not turn the page\n");
            std::exit(1);
        }
    };
    // Warm: every page of the chain has been built and shown once.
    for (int warm = 0; warm < 2 * (chainLength - 1); ++warm)
        turn();
    std::printf("rss 0 %ld\n", memoryKiB());
    for (int done = 1; done <= turns; ++done) {
        turn();
        if (done % every == 0)
            std::printf("rss %d %ld\n", done, memoryKiB());
    }
    std::printf("peak %ld\n", memoryKiB("VmHWM:"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(vz::programStyle());
    const QByteArray mode = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "love1" && !(mode == "turns" && argc > 3)) {
        std::fprintf(stderr, "usage: form_bench love1 <runs> | form_bench turns <turns> <every>\n");
        return 2;
    }
    SilentServices services;
    vz::FormRegistry registry(services);
    PaintWatch watch;
    registry.start();
    watch.waitForPaint(registry.form(FormId::Form1).window());
    if (mode == "love1")
        return benchLove1(registry, watch, std::atoi(argv[2]));
    return benchTurns(registry, watch, std::atoi(argv[2]), std::atoi(argv[3]));
}
