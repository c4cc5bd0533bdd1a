/*
 * Checks which interface language is picked from a session's ordered preferences, that each
 * built-in translation is present as a Qt resource, and that English returns source texts
 * unchanged.
 */
#include "app/Language.h"
#include "support/Printers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(BuiltInLanguages, AreTheFourTranslatedOnesEachWithItsTranslationsBuiltIn)
{
    QStringList languages = builtInLanguages();
    // Sorted so that the comparison does not depend on the order in which the languages are
    // listed.
    languages.sort();
    EXPECT_EQ(languages, (QStringList{"cs", "de", "es", "fr"}));
    for (const QString& language : languages)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/vozarovoza_%1.qm").arg(language))) << language.toStdString();
}

struct Choice {
    const char* why;
    QStringList session;
    const char* chosen;
};

TEST(ChooseLanguage, TakesTheFirstOfTheSessionsLanguagesThatItSpeaks)
{
    const QStringList ours{"cs", "de", "es", "fr"};
    // English is not in ours yet still counts as spoken: en-GB, en, fr gives en, not fr. It is
    // also the fallback when nothing matches, even for an empty list.
    const Choice choices[] = {
        {"the first one", {"cs", "cs-Latn-CZ", "cs-CZ", "de", "de-DE"}, "cs"},
        {"a country of its own", {"de-AT", "de-Latn-AT", "de"}, "de"},
        {"one it lacks falls back in order", {"pt-BR", "pt", "es", "es-ES", "fr"}, "es"},
        {"English before ours", {"en-GB", "en", "fr"}, "en"},
        {"none of ours", {"ja-JP", "ja", "pt"}, "en"},
        {"the C locale", {"C"}, "en"},
        {"nothing at all", {}, "en"},
    };
    for (const Choice& choice : choices)
        EXPECT_EQ(chooseLanguage(choice.session, ours), QString::fromLatin1(choice.chosen)) << choice.why;
    // With only fr available, de-DE is passed over although German is built in.
    EXPECT_EQ(chooseLanguage({"de-DE", "fr"}, {"fr"}), QStringLiteral("fr")) << "only what is available";
}

TEST(Translations, OfEnglishLeaveEveryTextAsItIs)
{
    const Translations english(QStringLiteral("en"));
    EXPECT_EQ(english.translate("CommandLine", "Usage"), QStringLiteral("Usage"));
}

}  // namespace
}  // namespace vz::test
