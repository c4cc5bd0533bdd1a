#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vz {

namespace {

// Where the build puts the compiled translations, named vozarovoza_<language>.qm.
const QString builtInFolder = QStringLiteral(":/i18n");
const QString fileStem = QStringLiteral("vozarovoza_");

}  // namespace

// Named by the build (VZ_LANGUAGES, the .ts files it compiles): listing the resources' folder
// instead cost the program 0.4 MB of memory at start-up.
QStringList builtInLanguages() { return QStringLiteral(VZ_LANGUAGES).split(QLatin1Char(' ')); }

QString chooseLanguage(const QStringList& sessionLanguages, const QStringList& available)
{
    const QString english = QStringLiteral("en");
    for (const QString& tag : sessionLanguages) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::C || language == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(language, QLocale::ISO639Part1);
        if (code == english || available.contains(code))
            return code;
    }
    return english;
}

Translations::Translations(const QString& language) : language_(language)
{
    if (language_ == QStringLiteral("en"))
        return;
    if (!program_.load(fileStem + language_, builtInFolder))
        qWarning("vozarovoza: no translation built in for %s", qPrintable(language_));
    // Debian's Qt translations; without them Qt's own words stay English.
    [[maybe_unused]] const bool qtWords =
        qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
    QLocale::setDefault(QLocale::system());
}

QString Translations::translate(const char* context, const char* source) const
{
    const QString text = program_.isEmpty() ? QString() : program_.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void Translations::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    QLocale::setDefault(QLocale(language_));
    installed_ = true;
}

QString sessionLanguage() { return chooseLanguage(QLocale::system().uiLanguages(), builtInLanguages()); }

}  // namespace vz
