// Writes the test language: reads a .ts file that lupdate made from the sources and writes it
// again with every message translated as its source marked, ⟦like this…⟧, and made 40 % longer,
// so that a test sees at once a text that slipped past translation, and a label too small for a
// longer wording. Usage: pseudo_translation <from.ts> <to.ts>

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

// Words to lengthen with, so that a longer text wraps and measures like a wording would.
const QString filler = QStringLiteral(" lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod");

QString pseudoTranslation(const QString& source)
{
    const auto longer = static_cast<qsizetype>(std::ceil(source.size() * 1.4));
    QString text = QStringLiteral("\u27E6") + source;
    while (text.size() + 1 < longer)
        text += filler.left(longer - 1 - text.size());
    return text + QStringLiteral("\u27E7");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: pseudo_translation <from.ts> <to.ts>\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_translation: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
        } else if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            reader.skipCurrentElement();
            writer.writeTextElement(QStringLiteral("translation"), pseudoTranslation(source));
        } else if (reader.isStartElement() && reader.name() == QLatin1String("TS")) {
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        } else if (reader.isDTD()) {
            writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        } else if (!reader.isWhitespace() || !reader.isCharacters()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translation: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
