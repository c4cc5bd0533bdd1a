#include "app/Startup.h"

#include "app/QtServices.h"
#include "forms/FormRegistry.h"
#include "forms/ProgramTexts.h"
#include "ui/PictureCatalogue.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace vz {

namespace {

// The platform the user chose, if any: QT_QPA_PLATFORM (Qt's -platform argument still overrides it).
bool platformChosen() { return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"); }

bool displayNamed()
{
    return platformChosen() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The pages place their windows, which a Wayland client cannot do, so where there is an X display
// (XWayland, in a Wayland session) the program runs on X11 unless the user chose otherwise; natively
// on Wayland only when there is nothing else. Natively, Qt would draw title bars of its own, with
// buttons the windows do not have; the windows go without, as the compositor leaves them.
void chooseDefaultPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    if (platformChosen())
        return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", wayland ? "xcb;wayland" : "xcb");  // Wayland if X is gone
    else if (wayland)
        qputenv("QT_QPA_PLATFORM", "wayland");
}

// libwayland-client writes why it cannot connect straight to stderr. Sent through Qt's messages
// instead, it becomes the reason in the program's one line, not a line of its own before it.
void logWaylandThroughQt()
{
    if (!qgetenv("QT_QPA_PLATFORM").contains("wayland"))
        return;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY);  // kept: Qt's plug-in uses it
    using Logger = void (*)(const char*, va_list);
    auto* setHandler = library ? reinterpret_cast<void (*)(Logger)>(dlsym(library, "wl_log_set_handler_client"))
                               : nullptr;
    if (!setHandler)
        return;
    setHandler([](const char* format, va_list args) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        QString message = QString::fromLocal8Bit(text).trimmed();
        if (message.startsWith(QLatin1String("error: ")))
            message.remove(0, 7);
        qWarning("%s", qPrintable(message));
    });
}

// Qt 6.4 looks at the accessibility bus's status once, as the program starts, and joins the bus
// only if a screen reader was running then; it offers no way to look again. A screen reader started
// later would never find the program, so it joins whenever the desktop runs an accessibility bus,
// as GTK programs do; Qt sends nothing over it until a screen reader asks. NO_AT_BRIDGE=1 keeps it
// out, as it keeps GTK's bridge out.
void joinAccessibilityBusAlways()
{
    if (qEnvironmentVariableIntValue("NO_AT_BRIDGE") != 1 && !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

QStringList startupMessages;

// While the application starts, a display that cannot be opened is a plain error, not a crash:
// the toolkit's own words are kept back and the first of them gives the reason.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    startupMessages << message.section(QLatin1Char('\n'), 0, 0);
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "vozarovoza: cannot open a window: %s\n", qPrintable(startupMessages.first()));
    std::_Exit(EXIT_FAILURE);
}

// Reading the desktop's font configuration is the largest single cost before the first window can
// show its text, and it needs nothing of Qt: it runs on the other core while the application starts
// and the first window is built and mapped. The library is the one Qt's font database loaded.
class FontConfigWarmUp {
public:
    FontConfigWarmUp()
    {
        if (auto* init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
            thread_ = std::thread(init);
    }
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

// Work around the first paint of the program's first window: `before` runs just before it, and
// `after` once the window has settled on the screen, so that it delays nothing the user waits to
// see. A window manager frames and exposes a new window in the tens of milliseconds after its first
// paint, and each of those paints waits for whatever the program does meanwhile.
class AroundFirstPaint : public QObject {
public:
    AroundFirstPaint(std::function<void()> before, std::function<void()> after)
        : before_(std::move(before)), after_(std::move(after))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
            qApp->removeEventFilter(this);
            before_();
            QTimer::singleShot(settlingTime, this, after_);
        }
        return false;
    }

private:
    static constexpr std::chrono::milliseconds settlingTime{250};
    std::function<void()> before_;
    std::function<void()> after_;
};

}  // namespace

int runProgram(int argc, char** argv)
{
    if (!displayNamed()) {
        std::fprintf(stderr, "vozarovoza: no display to show windows on (DISPLAY is not set)\n");
        return EXIT_FAILURE;
    }
    FontConfigWarmUp fontConfig;
    chooseDefaultPlatform();
    joinAccessibilityBusAlways();
    logWaylandThroughQt();
    QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(startupMessages, {}))
        qWarning("%s", qPrintable(message));

    QApplication::setApplicationName(applicationTitle);
    QApplication::setStyle(programStyle());          // button faces in their own colours everywhere
    QApplication::setQuitOnLastWindowClosed(false);  // only End ends the program
    QApplication::setWindowIcon(PictureCatalogue::icon(QStringLiteral("TitleIcon")));

    int status = 0;
    {
        QtServices services;
        FormRegistry registry(services);
        const AroundFirstPaint firstPaint([&fontConfig] { fontConfig.wait(); },
                                          [&services] { services.prepareSoundOutput(); });
        registry.start();
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace vz
