/*
 * Puts the test translator to work for as long as an object lives, and tells a wholly marked text
 * by stripping the marks and seeking leftover word characters.
 */
#include "support/TestLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vz::test {

TestLanguage::TestLanguage()
{
    if (!translator_.load(QStringLiteral(VZ_TEST_LANGUAGE_QM)))
        ADD_FAILURE() << "the test language is not built: " << VZ_TEST_LANGUAGE_QM;
    QCoreApplication::installTranslator(&translator_);
}

TestLanguage::~TestLanguage() { QCoreApplication::removeTranslator(&translator_); }

bool TestLanguage::isMarked(const QString& text)
{
    // Marked texts may hold marked texts; take them away from the innermost out.
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    QString rest = text;
    // No size is -1, so one pass is certain; a pass that removes nothing ends the loop.
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(innermost);
    }
    return !rest.contains(QRegularExpression(QStringLiteral("[\\w]")));
}

}  // namespace vz::test
