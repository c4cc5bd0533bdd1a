#pragma once

// The program's language: the first of the session's languages that it speaks, else English. It
// is chosen once, before any window is built, and nothing of the program's own sets it: Qt reads
// the session's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace vz {

// The languages whose translations are built into the program besides English ("de", "fr", ...).
QStringList builtInLanguages();

// The first of the session's languages, most wanted first as QLocale::uiLanguages() gives them
// ("cs", "de-DE"), that is English or available; "en" when none is.
QString chooseLanguage(const QStringList& sessionLanguages, const QStringList& available);

// The translations of one language: the program's own, and Qt's for the words of its own
// dialogs (the OK of a message box). English has none.
class Translations {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    const QString& language() const { return language_; }
    // The program's text in this language; usable before Qt's application exists.
    QString translate(const char* context, const char* source) const;
    // Into the running application, with the language as the default locale (which whatever
    // depends on the language reads), until this object goes.
    void install();

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

// The session's language as the program speaks it.
QString sessionLanguage();

}  // namespace vz
