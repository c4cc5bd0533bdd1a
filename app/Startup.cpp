#include "app/Startup.h"

#include "app/AllForms.h"
#include "app/QtServices.h"
#include "ui/PictureCatalogue.h"

#include <QApplication>
#include <QStringList>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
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

int runProgram(int argc, char** argv)
{
    if (!displayNamed()) {
        std::fprintf(stderr, "vozarovoza: no display to show windows on (DISPLAY is not set)\n");
        return EXIT_FAILURE;
    }
    chooseDefaultPlatform();
    logWaylandThroughQt();
    QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(startupMessages, {}))
        qWarning("%s", qPrintable(message));

    QApplication::setApplicationName(applicationTitle);
    QApplication::setStyle(QStringLiteral("Fusion"));  // button faces in their own colours everywhere
    QApplication::setQuitOnLastWindowClosed(false);     // only End ends the program
    QApplication::setWindowIcon(PictureCatalogue::icon(QStringLiteral("TitleIcon")));

    int status = 0;
    {
        QtServices services;
        FormRegistry registry(services, allForms());
        registry.start();
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace vz
