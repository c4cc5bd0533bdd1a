/*
 * Handles the command line on either side of Qt's start. answerBeforeQt and platformOptionGiven
 * read the arguments as the shell gave them, while refuseWhatQtLeft counts on QApplication having
 * taken its own options out of argc and argv. An empty optional lets the program go on; a value is
 * the exit status to leave with.
 */
#include "app/CommandLine.h"

#include "app/Language.h"

#include <QCoreApplication>

#include <cstdio>
#include <string_view>

#ifndef VZ_VERSION
#define VZ_VERSION "unknown"
#endif

namespace vz {

namespace {

const char* const help = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: vozarovoza [Qt's options]\n"
    "Brain teasers in a chain of puzzle pages.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options work as for any Qt program, such as -platform wayland or -display :1.\n"
    "The sounds think.wav, donkey.wav, bubbles.wav and appl.wav are played from the current\n"
    "directory. More in the manual: man 6 vozarovoza\n");

constexpr int misused = 2;

}  // namespace

std::optional<int> answerBeforeQt(int argc, char** argv)
{
    // The first match wins: with --version --help only the version is printed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            // No QCoreApplication exists yet, so the text comes straight from a Translations
            // object that is never installed.
            const Translations language(sessionLanguage());
            std::fputs(language.translate("CommandLine", help).toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (argument == "--version") {
            std::puts("vozarovoza " VZ_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

bool platformOptionGiven(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The value may be joined by = or follow as the next argument; -platformtheme matches
        // neither form.
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=") ||
            argument.starts_with("--platform="))
            return true;
    }
    return false;
}

std::optional<int> refuseWhatQtLeft(int argc, char** argv)
{
    // Only the program's name is left. Otherwise the refusal names argv[1] alone, however many
    // follow it.
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    const QString refusal =
        argument.starts_with("-")
            ? QCoreApplication::translate("CommandLine",
                                          "vozarovoza: unknown option %1 (vozarovoza --help tells the options)")
            : QCoreApplication::translate("CommandLine",
                                          "vozarovoza: takes no arguments, but was given %1 (see vozarovoza --help)");
    std::fprintf(stderr, "%s\n", refusal.arg(QString::fromLocal8Bit(argv[1])).toLocal8Bit().constData());
    return misused;
}

}  // namespace vz
