// Every shipped language is complete: each text that lupdate finds in the sources today has a
// finished translation in its .ts file, with the same placeholders as the English.

#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// An entry counts as finished only when read() finds a translation that has text and no type mark.
struct Message {
    QString translation;
    bool finished = false;
};
// By context and source.
using Catalogue = QMap<QPair<QString, QString>, Message>;

// Reads a .ts file in one pass. The last context name and source text seen are kept until a
// translation element completes the entry, so this relies on the format's order: name before
// messages, source before translation. A file that cannot be opened is reported as a failure and
// gives an empty catalogue.
Catalogue read(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be read first, because readElementText moves the reader on to
            // the closing tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            catalogue[{context, source}] = {text, type.isEmpty() && !text.isEmpty()};
        }
    }
    // The loop also stops at malformed XML, so without this check a file cut short would pass for
    // a smaller catalogue.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// Gives a set, so order and repetition do not count: "%1 of %2" and "%2: %1" have the same
// placeholders, and a translation may rearrange them.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

class ShippedLanguage : public ::testing::TestWithParam<QString> {};

TEST_P(ShippedLanguage, TranslatesEveryTextOfTheSources)
{
    const Catalogue sources = read(QStringLiteral(VZ_SOURCE_TEXTS));
    // With no source texts the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(sources.isEmpty());
    const Catalogue language =
        read(QDir(QStringLiteral(VZ_TRANSLATIONS_DIR)).filePath(QStringLiteral("vozarovoza_%1.ts").arg(GetParam())));
    QStringList missing, unfinished, misplaced;
    // Goes by the sources' entries, so extra ones in the language's file are ignored. Each text
    // lands in one list at most: placeholders are compared only once a finished translation is
    // found.
    for (auto text = sources.begin(); text != sources.end(); ++text) {
        const QString where = text.key().first + ": " + text.key().second.left(60);
        const auto found = language.find(text.key());
        if (found == language.end())
            missing << where;
        else if (!found->finished)
            unfinished << where;
        else if (placeholders(found->translation) != placeholders(text.key().second))
            misplaced << where;
    }
    EXPECT_EQ(missing, QStringList{}) << "not in the .ts file: cmake --build build --target update_translations";
    EXPECT_EQ(unfinished, QStringList{});
    EXPECT_EQ(misplaced, QStringList{}) << "placeholders other than the English text's";
}

// VZ_LANGUAGES is a list separated by single spaces; "de fr" would give two tests, named after the
// codes.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLanguage, ::testing::ValuesIn(QString(VZ_LANGUAGES).split(' ')),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace vz::test
