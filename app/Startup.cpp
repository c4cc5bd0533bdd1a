#include "app/Startup.h"

#include "app/AllForms.h"
#include "app/QtServices.h"
#include "ui/PictureCatalogue.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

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

// Runs a task once the first window of the program has been painted, so that the task delays
// nothing the user waits to see.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> task) : task_(std::move(task)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
            qApp->removeEventFilter(this);
            // Queued: the painted window is flushed to the screen first.
            QTimer::singleShot(0, this, task_);
        }
        return false;
    }

private:
    std::function<void()> task_;
};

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
        const AfterFirstPaint soundOutput([&services] { services.loadSoundOutput(); });
        registry.start();
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace vz
