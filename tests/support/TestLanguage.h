#pragma once

// The test language, built for the tests only (tests/language): every text that lupdate finds in
// the sources, translated as itself marked ⟦…⟧ and made 40 % longer.

#include <QString>
#include <QTranslator>

namespace vz::test {

class TestLanguage {
public:
    TestLanguage();  // in the running application until it goes
    ~TestLanguage();
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    // Whether every letter and digit of a text lies within marks: a text that went through the
    // translations whole, or composed of such texts by a translated form ("%1: %2").
    static bool isMarked(const QString& text);

private:
    QTranslator translator_;
};

}  // namespace vz::test
