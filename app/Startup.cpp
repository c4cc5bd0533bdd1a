#include "app/Startup.h"

#include "app/AllForms.h"
#include "app/QtServices.h"
#include "ui/PictureCatalogue.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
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
// `after` once the painted window has gone to the screen, so that it delays nothing the user waits
// to see.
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
            QTimer::singleShot(0, this, after_);  // queued: the window is flushed first
        }
        return false;
    }

private:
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
        const AroundFirstPaint firstPaint([&fontConfig] { fontConfig.wait(); },
                                          [&services] { services.loadSoundOutput(); });
        registry.start();
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace vz
