// Run by ctest once for each session (tests/CMakeLists.txt): the session's variables are set, and
// VZ_EXPECTED_LANGUAGE and VZ_EXPECTED_OK say what the program and Qt should speak in it.

#include "app/Language.h"
#include "forms/ProgramTexts.h"
#include "support/Printers.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(SessionLanguage, ChoosesTheProgramsAndQtsWords)
{
    const QString expected = qEnvironmentVariable("VZ_EXPECTED_LANGUAGE");
    ASSERT_FALSE(expected.isEmpty()) << "ctest runs this with a session's variables and VZ_EXPECTED_LANGUAGE";
    ASSERT_EQ(sessionLanguage(), expected) << qPrintable(QLocale::system().uiLanguages().join(' '));

    Translations language(sessionLanguage());
    language.install();
    EXPECT_EQ(QLocale::languageToCode(QLocale().language(), QLocale::ISO639Part1), expected)
        << "what depends on the language reads the default locale";
    if (expected == QStringLiteral("en"))
        EXPECT_EQ(programText(partingQuote), partingQuote);
    else
        EXPECT_NE(programText(partingQuote), partingQuote) << "the program speaks " << qPrintable(expected);
    const QMessageBox box(QMessageBox::NoIcon, programText(applicationTitle), programText(partingQuote),
                          QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), qEnvironmentVariable("VZ_EXPECTED_OK"))
        << "Qt's own words follow the program's language";
}

}  // namespace
}  // namespace vz::test
