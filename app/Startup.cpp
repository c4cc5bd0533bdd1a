#include "app/Startup.h"

#include "app/AllForms.h"
#include "app/QtServices.h"
#include "ui/PictureCatalogue.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <utility>
#include <cstdlib>

namespace vz {

namespace {

bool displayNamed()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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
