#include "app/StartupTweaks.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vz {

namespace {

// The platform the user chose, if any: QT_QPA_PLATFORM (Qt's -platform argument still overrides it).
bool platformChosen() { return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"); }

bool displayNamedSomewhere()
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
    const bool keptOff = qEnvironmentVariableIntValue("NO_AT_BRIDGE") == 1;
    if (!keptOff && !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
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

}  // namespace

bool displayNamed() { return displayNamedSomewhere(); }

void prepareForQt()
{
    chooseDefaultPlatform();
    joinAccessibilityBusAlways();
    logWaylandThroughQt();
}

std::unique_ptr<QApplication> startQt(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(startupMessages, {}))
        qWarning("%s", qPrintable(message));
    return app;
}

FontConfigWarmUp::FontConfigWarmUp()
{
    if (auto* init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
        thread_ = std::thread(init);
}

void FontConfigWarmUp::wait()
{
    if (thread_.joinable())
        thread_.join();
}

AroundFirstPaint::AroundFirstPaint(std::function<void()> before, std::function<void()> after)
    : before_(std::move(before)), after_(std::move(after))
{
    qApp->installEventFilter(this);
}

bool AroundFirstPaint::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::Paint && target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
        qApp->removeEventFilter(this);
        before_();
        QTimer::singleShot(settlingTime, this, after_);
    }
    return false;
}

}  // namespace vz
