#include "app/Startup.h"

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/QtServices.h"
#include "app/StartupTweaks.h"
#include "forms/FormRegistry.h"
#include "forms/ProgramTexts.h"
#include "ui/PictureCatalogue.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vz {

namespace {

void setUpApplication()
{
    QApplication::setApplicationName(applicationTitle);
    QApplication::setStyle(programStyle());          // button faces in their own colours everywhere
    QApplication::setQuitOnLastWindowClosed(false);  // only End ends the program
    QApplication::setWindowIcon(PictureCatalogue::icon(QStringLiteral("TitleIcon")));
}

}  // namespace

int runProgram(int argc, char** argv)
{
    if (const std::optional<int> answered = answerBeforeQt(argc, argv))
        return *answered;
    if (!displayNamed() && !platformOptionGiven(argc, argv)) {
        const char* const noDisplay =
            QT_TRANSLATE_NOOP("Startup", "vozarovoza: no display to show windows on (DISPLAY is not set)");
        const Translations language(sessionLanguage());
        std::fprintf(stderr, "%s\n", language.translate("Startup", noDisplay).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    FontConfigWarmUp fontConfig;
    prepareForQt();
    const std::unique_ptr<QApplication> app = startQt(argc, argv);
    // However the program leaves, the warm-up ends first: Qt's font database frees fontconfig's
    // configuration when the application goes.
    const auto warmedUpBeforeQtGoes = qScopeGuard([&fontConfig] { fontConfig.wait(); });
    // Before any window and any word of the program, Qt's refusals of the command line included.
    Translations language(sessionLanguage());
    language.install();
    if (const std::optional<int> refused = refuseWhatQtLeft(argc, argv))
        return *refused;
    setUpApplication();
    int status = 0;
    {
        QtServices services;
        FormRegistry registry(services);
        const AroundFirstPaint firstPaint([&] { fontConfig.wait(); }, [&] { services.prepareSoundOutput(); });
        registry.start();
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace vz
