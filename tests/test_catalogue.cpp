// The built-in pictures: every key decodes at its size, from a file of the intended form, with
// its transparency, into a fresh object each time; a picture that carries words comes in the
// program's language, in the form and size of the English one, and in English for any other.

#include "ui/PictureCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using vz::PictureCatalogue;

// The format picks the header check in DecodesAtItsSizeFromAFileOfItsForm and the file extension
// in englishPath, so a new value needs a branch in both.
enum class Format { Bmp, Jpeg, Gif, Ico };

struct Expected {
    // Serves as lookup key, as base of the file name in englishPath and, with its dots replaced,
    // as part of the test name.
    const char* key;
    Format format;
    int width;
    int height;
    // expectBmp derives the palette size and the row length from this.
    int bitsPerPixel;
};

// Catalogue order.
const std::vector<Expected> catalogue{
    {"TitleIcon", Format::Ico, 32, 32, 4},
    {"PageIcon", Format::Ico, 32, 32, 4},
    {"Form1.Picture1", Format::Bmp, 320, 150, 4},
    {"Form1.Image1", Format::Bmp, 314, 105, 4},
    {"QuestionMark", Format::Bmp, 59, 74, 8},
    {"love1.Picture1", Format::Jpeg, 532, 112, 24},
    {"BlankBox", Format::Jpeg, 56, 60, 24},
    {"love1.seq1", Format::Jpeg, 41, 68, 24},
    {"love1.seq2", Format::Jpeg, 56, 67, 24},
    {"love1.seq3", Format::Jpeg, 60, 68, 24},
    {"love1.seq4", Format::Jpeg, 55, 69, 24},
    {"love1.seq5", Format::Jpeg, 68, 42, 24},
    {"love1.seq6", Format::Jpeg, 65, 73, 24},
    {"About_Midi.Picture1", Format::Jpeg, 550, 97, 24},
    {"love3.Picture1", Format::Gif, 138, 132, 8},
    {"love4.Picture1", Format::Jpeg, 420, 200, 24},
    {"Love6.Picture2", Format::Bmp, 400, 298, 4},
    {"Score3.Picture1", Format::Bmp, 400, 368, 4},
    {"frm_AboutBox.Image1", Format::Bmp, 450, 200, 8},
};

// The path is looked up at call time and follows the default locale, so inside an InLanguage scope
// this reads the translated file. A file that can't be opened gives an empty array, which the
// first assertion of each format check then rejects.
QByteArray embeddedBytes(const QString& key)
{
    QFile file(PictureCatalogue::resourcePath(key));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The uchar casts matter where char is signed: 0xff would widen to -1 and set the high bits of the
// result. Bytes 40 01 (hex) give 0x0140, or 320. The index isn't guarded here, so callers check
// the size first.
int le16(const QByteArray& bytes, qsizetype at) { return uchar(bytes[at]) | uchar(bytes[at + 1]) << 8; }
int le32(const QByteArray& bytes, qsizetype at) { return le16(bytes, at) | le16(bytes, at + 2) << 16; }
// JPEG stores its segment lengths high byte first, unlike the BMP, GIF and ICO fields.
int be16(const QByteArray& bytes, qsizetype at) { return uchar(bytes[at]) << 8 | uchar(bytes[at + 1]); }

// Fields are read at fixed offsets: a 14-byte file header, then the 40-byte info header, so the
// palette starts at 54.
void expectBmp(const QByteArray& bytes, const Expected& expected)
{
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on after
    // it.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(le32(bytes, 14), 40) << "info header size";
    EXPECT_EQ(le32(bytes, 18), expected.width);
    EXPECT_EQ(le32(bytes, 22), expected.height) << "positive height: rows stored bottom-up";
    EXPECT_EQ(le16(bytes, 28), expected.bitsPerPixel);
    EXPECT_EQ(le32(bytes, 30), 0) << "no compression";
    EXPECT_EQ(le32(bytes, 38), 0) << "no resolution";
    EXPECT_EQ(le32(bytes, 42), 0) << "no resolution";
    EXPECT_EQ(le32(bytes, 46), 1 << expected.bitsPerPixel) << "colour count given explicitly";
    // Rows are padded to a multiple of four bytes. A width of 314 at 4 bits is 1256 bits; adding
    // 31 and dividing by 32 gives 40 words, so 160 bytes of which 157 carry pixels.
    const int rowBytes = (expected.width * expected.bitsPerPixel + 31) / 32 * 4;
    // An exact match leaves no room for a gap or trailing bytes. For 314 by 105 at 4 bits: 54 + 64
    // of palette + 160 * 105 = 16918.
    EXPECT_EQ(bytes.size(), 54 + 4 * (1 << expected.bitsPerPixel) + rowBytes * expected.height);
}

// Walks the JPEG markers up to the first frame header.
void expectBaselineJpeg(const QByteArray& bytes)
{
    ASSERT_TRUE(bytes.startsWith("\xff\xd8"));
    // The start-of-image marker has no length field, so the walk begins right after its two bytes.
    qsizetype at = 2;
    // Four bytes are needed for each step: the marker pair and the two-byte length.
    while (at + 4 <= bytes.size()) {
        ASSERT_EQ(uchar(bytes[at]), 0xff) << "marker expected at " << at;
        const int marker = uchar(bytes[at + 1]);
        const int length = be16(bytes, at + 2);
        // Markers c0 to cf announce a frame, except c4 (Huffman tables), c8 (reserved) and cc
        // (arithmetic coding conditions), which must be stepped over like any other segment.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            EXPECT_EQ(marker, 0xc0) << "baseline sequential, Huffman coded";
            EXPECT_EQ(uchar(bytes[at + 4]), 8) << "8-bit samples";
            // Each component takes three bytes from at + 10: id, sampling factors, quantisation
            // table. The offsets 11, 14 and 17 below are the sampling bytes of three components,
            // so the count has to hold first.
            ASSERT_EQ(uchar(bytes[at + 9]), 3) << "three components";
            // The high nibble is the horizontal factor, the low one the vertical. 2 by 2 here
            // against 1 by 1 for the others halves the colour in both directions.
            EXPECT_EQ(uchar(bytes[at + 11]), 0x22) << "luminance at full resolution";
            EXPECT_EQ(uchar(bytes[at + 14]), 0x11) << "colour at half resolution";
            EXPECT_EQ(uchar(bytes[at + 17]), 0x11) << "colour at half resolution";
            return;
        }
        // The stored length counts its own two bytes but not the marker. A segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + length;
    }
    FAIL() << "no frame header";
}

void expectGif(const QByteArray& bytes, const Expected& expected)
{
    // The fixed part is 13 bytes of signature and screen descriptor, 256 colours of three bytes,
    // an 8-byte graphic control extension and a 10-byte image descriptor: 799 bytes. This covers
    // every offset read below.
    ASSERT_GE(bytes.size(), 13 + 768 + 8 + 10);
    EXPECT_TRUE(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"));
    EXPECT_EQ(le16(bytes, 6), expected.width);
    EXPECT_EQ(le16(bytes, 8), expected.height);
    // Bit 0x80 says a global table is present; the low three bits hold n for 2^(n+1) entries, so 7
    // means 256. The mask leaves the other bits free.
    EXPECT_EQ(uchar(bytes[10]) & 0x87, 0x87) << "a global table of 256 entries";
    const qsizetype extension = 13 + 768;
    EXPECT_EQ(uchar(bytes[extension]), 0x21);
    EXPECT_EQ(uchar(bytes[extension + 1]), 0xf9) << "a graphic control extension ahead of the image";
    // Byte 3 of the extension holds the flags, with the transparency flag lowest; byte 6 holds the
    // transparent index.
    EXPECT_EQ(uchar(bytes[extension + 3]) & 1, 1) << "with a transparent colour";
    EXPECT_EQ(uchar(bytes[extension + 6]), 0) << "colour index 0";
    const qsizetype image = extension + 8;
    EXPECT_EQ(uchar(bytes[image]), 0x2c);
    EXPECT_EQ(uchar(bytes[image + 9]) & 0x40, 0) << "not interlaced";
}

void expectIco(const QByteArray& bytes)
{
    // A 6-byte header and two 16-byte directory entries.
    ASSERT_GE(bytes.size(), 6 + 32);
    EXPECT_EQ(le16(bytes, 0), 0);
    EXPECT_EQ(le16(bytes, 2), 1) << "an icon";
    ASSERT_EQ(le16(bytes, 4), 2) << "two images";
    // The order counts: the 32-pixel image must be the first entry in the file.
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const qsizetype entry = 6 + 16 * i;
        EXPECT_EQ(uchar(bytes[entry]), sizes[i]);
        EXPECT_EQ(uchar(bytes[entry + 1]), sizes[i]);
        EXPECT_EQ(uchar(bytes[entry + 2]), 16) << "sixteen colours";
        // The last four bytes of a directory entry give the position of that image's own info
        // header, 40 bytes long, which the next assertion keeps inside the file.
        const int offset = le32(bytes, entry + 12);
        ASSERT_LT(offset + 40, bytes.size());
        EXPECT_EQ(le32(bytes, offset + 4), sizes[i]);
        // An icon's header counts the transparency mask as extra rows, so the 32-pixel image
        // states a height of 64.
        EXPECT_EQ(le32(bytes, offset + 8), 2 * sizes[i]) << "colour rows and mask rows";
        EXPECT_EQ(le16(bytes, offset + 14), 4) << "4 bits per pixel";
    }
}

class EveryPicture : public testing::TestWithParam<Expected> {};

// The decoded size alone would not reveal a file stored in another form, so the raw bytes are
// checked as well.
TEST_P(EveryPicture, DecodesAtItsSizeFromAFileOfItsForm)
{
    const Expected& expected = GetParam();
    const vz::Picture picture = PictureCatalogue::picture(expected.key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(expected.width, expected.height));

    const QByteArray bytes = embeddedBytes(expected.key);
    switch (expected.format) {
    case Format::Bmp: expectBmp(bytes, expected); break;
    case Format::Jpeg: expectBaselineJpeg(bytes); break;
    case Format::Gif: expectGif(bytes, expected); break;
    case Format::Ico: expectIco(bytes); break;
    }
}

// samePicture must tell objects apart even when their pixels are equal, and still accept an object
// compared with itself.
TEST_P(EveryPicture, GivesAFreshObjectOnEveryLookUp)
{
    const vz::Picture first = PictureCatalogue::picture(GetParam().key);
    const vz::Picture second = PictureCatalogue::picture(GetParam().key);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(vz::samePicture(first, second));
    EXPECT_TRUE(vz::samePicture(first, first));
}

TEST_P(EveryPicture, IsDecodedOnceAndItsPixelsShared)
{
    // A rebuilt page makes new picture objects, but decodes and converts nothing again.
    const vz::Picture first = PictureCatalogue::picture(GetParam().key);
    const vz::Picture second = PictureCatalogue::picture(GetParam().key);
    ASSERT_TRUE(first && second);
    // constBits doesn't detach, whereas bits could copy the pixels and give each image its own
    // address. Both temporary images live until the comparison ends, so equal addresses mean one
    // shared buffer.
    EXPECT_EQ(first->toImage().constBits(), second->toImage().constBits());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPicture, testing::ValuesIn(catalogue),
                         [](const testing::TestParamInfo<Expected>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // love1.Picture1 becomes love1_Picture1. Names must stay unique after
                             // the replacement.
                             QString name = QString::fromLatin1(info.param.key);
                             return name.replace('.', '_').toStdString();
                         });

// The pictures drawn in the words of each language besides English.
const char* const picturesWithWords[] = {"Form1.Image1", "love4.Picture1", "Score3.Picture1", "frm_AboutBox.Image1"};
const char* const languages[] = {"de", "fr", "es", "cs"};

// The result refers into the catalogue and is dereferenced without a test for the end, so the key
// must be listed there.
const Expected& englishOf(const QString& key)
{
    return *std::find_if(catalogue.begin(), catalogue.end(), [&](const Expected& entry) { return key == entry.key; });
}

// Builds the path from the table, independently of resourcePath, so the two can be compared:
// Form1.Image1 gives :/pictures/Form1.Image1.bmp.
QString englishPath(const Expected& entry)
{
    const char* extension = entry.format == Format::Bmp    ? "bmp"
                            : entry.format == Format::Jpeg ? "jpg"
                            : entry.format == Format::Gif  ? "gif"
                                                           : "ico";
    return QStringLiteral(":/pictures/%1.%2").arg(QLatin1String(entry.key), QLatin1String(extension));
}

// The program's language, as the program sets it before it builds a window: the default locale.
class InLanguage {
public:
    explicit InLanguage(const QLocale& locale) { QLocale::setDefault(locale); }
    // Restoring in the destructor also covers a test that an ASSERT leaves early, and nested
    // scopes unwind in the right order.
    ~InLanguage() { QLocale::setDefault(m_before); }
    // A copy would restore the old locale at its own end, while the original scope was still
    // running.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    // Default construction takes the current default locale, and members are built before the
    // constructor body runs, so this holds the locale from before the change.
    QLocale m_before;
};

struct Translated {
    const char* key;
    const char* language;
};

// Pairs four languages with four keys, giving sixteen cases.
std::vector<Translated> everyTranslatedPicture()
{
    std::vector<Translated> all;
    for (const char* language : languages)
        for (const char* key : picturesWithWords)
            all.push_back({key, language});
    return all;
}

class EveryTranslatedPicture : public testing::TestWithParam<Translated> {};

TEST_P(EveryTranslatedPicture, IsTheLanguagesOwnFileInTheFormAndSizeOfTheEnglishOne)
{
    const Expected& english = englishOf(GetParam().key);
    // Must stay in scope for the whole test, as resourcePath, picture and embeddedBytes all depend
    // on it.
    const InLanguage language{QLocale(QString::fromLatin1(GetParam().language))};
    // The language code goes between key and extension, as in :/pictures/love4.Picture1.de.jpg.
    // suffix takes the text after the last dot, so the dot within the key does no harm.
    EXPECT_EQ(PictureCatalogue::resourcePath(english.key),
              QStringLiteral(":/pictures/%1.%2.%3")
                  .arg(QLatin1String(english.key), QLatin1String(GetParam().language),
                       QFileInfo(englishPath(english)).suffix()));
    const vz::Picture picture = PictureCatalogue::picture(english.key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(english.width, english.height));
    const QByteArray bytes = embeddedBytes(english.key);
    // Two branches suffice because the keys in picturesWithWords are BMP or JPEG; one of another
    // format would need its own branch.
    if (english.format == Format::Bmp)
        expectBmp(bytes, english);
    else
        expectBaselineJpeg(bytes);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryTranslatedPicture, testing::ValuesIn(everyTranslatedPicture()),
                         [](const testing::TestParamInfo<Translated>& info) {
                             // The language is part of the name because each key recurs for every
                             // language.
                             QString name = QString::fromLatin1(info.param.key) + '_' + info.param.language;
                             return name.replace('.', '_').toStdString();
                         });

TEST(PictureCatalogue, DrawsTheWordsOfTheProgramsLanguage)
{
    // The banner and the castle's answer have other words in every language: another picture, even
    // after the English one was decoded and kept.
    const InLanguage inEnglish{QLocale(QLocale::English)};
    for (const char* key : {"Form1.Image1", "Score3.Picture1"}) {
        const QImage english = PictureCatalogue::picture(key)->toImage();
        for (const char* code : languages) {
            SCOPED_TRACE(std::string(key) + " in " + code);
            // Ends with each pass, so the default is English again when the loop is over.
            const InLanguage language{QLocale(QString::fromLatin1(code))};
            EXPECT_NE(PictureCatalogue::picture(key)->toImage(), english);
        }
        // Looked up after the translations were decoded, so this fails if one of them took the
        // place of the English picture.
        EXPECT_EQ(PictureCatalogue::picture(key)->toImage(), english) << "back in English";
    }
}

TEST(PictureCatalogue, FallsBackToEnglish)
{
    // A language with no pictures of its own, English itself, and the C locale take the English files;
    // in a language that has some, a picture without words is the English one too.
    const struct {
        QLocale locale;
        // The first three cases fill this from a pointer range, the German one from a list of
        // strings.
        std::vector<const char*> keys;
    } cases[] = {
        {QLocale(QLocale::Italian), {picturesWithWords, std::end(picturesWithWords)}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {picturesWithWords, std::end(picturesWithWords)}},
        {QLocale::c(), {picturesWithWords, std::end(picturesWithWords)}},
        {QLocale(QLocale::German), {"TitleIcon", "Form1.Picture1", "QuestionMark", "love1.seq1", "Love6.Picture2"}},
    };
    for (const auto& [locale, keys] : cases) {
        const InLanguage language{locale};
        for (const char* key : keys) {
            SCOPED_TRACE(locale.name().toStdString() + ": " + key);
            const Expected& english = englishOf(key);
            // Comparing paths, not just sizes, is what proves the fallback, since a translated
            // picture has the same size as the English one.
            EXPECT_EQ(PictureCatalogue::resourcePath(key), englishPath(english));
            const vz::Picture picture = PictureCatalogue::picture(key);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->size(), QSize(english.width, english.height));
        }
    }
}

TEST(PictureCatalogue, ListsTheKeysInCatalogueOrder)
{
    QStringList expected;
    for (const Expected& entry : catalogue)
        expected.append(QString::fromLatin1(entry.key));
    // Compares order and number as well as names, so a new picture needs its row in the table at
    // the matching place.
    EXPECT_EQ(PictureCatalogue::keys(), expected);
}

TEST(PictureCatalogue, KnowsNoOtherKey)
{
    // The near misses cover wrong case, a number past the last seq, an added extension, a bare
    // prefix and a key with a language code. The last matters because Form1.Image1.de plus an
    // extension is the name of a real translated file.
    for (const QString key :
         {"", "questionmark", "love1.seq7", "love1.Picture1.jpg", "Form1", "Form1.Image1.de"}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(PictureCatalogue::resourcePath(key).isEmpty());
        EXPECT_FALSE(PictureCatalogue::picture(key));
        EXPECT_TRUE(PictureCatalogue::icon(key).isNull());
    }
}

TEST(PictureCatalogue, SilhouettesOfTheThreeMenAreTransparent)
{
    const QImage men = PictureCatalogue::picture("love3.Picture1")->toImage();
    ASSERT_TRUE(men.hasAlphaChannel());
    // A point in the chest of each man, and the blue ground between them.
    for (const QPoint chest : {QPoint(20, 55), QPoint(62, 55), QPoint(104, 55)})
        EXPECT_EQ(qAlpha(men.pixel(chest)), 0) << chest.x();
    const QRgb ground = men.pixel(2, 2);
    EXPECT_EQ(qAlpha(ground), 255);
    EXPECT_EQ(QColor(ground), QColor(0, 0, 255));

    int transparent = 0;
    for (int y = 0; y < men.height(); ++y)
        for (int x = 0; x < men.width(); ++x)
            transparent += qAlpha(men.pixel(x, y)) == 0;
    // The picture has 138 * 132 = 18216 pixels, so more than 3036 must be transparent; a few clear
    // points at the chests would not do.
    EXPECT_GT(transparent, men.width() * men.height() / 6) << "three whole figures";
}

TEST(PictureCatalogue, IconsHoldBothImagesWithATransparentSurround)
{
    for (const char* key : {"TitleIcon", "PageIcon"}) {
        SCOPED_TRACE(key);
        QImageReader reader(PictureCatalogue::resourcePath(key));
        std::vector<QImage> images;
        // The reader starts on the first image, so it reads before it jumps; the jump returns
        // false after the last one.
        do {
            images.push_back(reader.read());
        } while (reader.jumpToNextImage());
        ASSERT_EQ(images.size(), 2u);
        for (const QImage& image : images) {
            const int size = image.width();
            // An image that failed to decode has width 0 and stops here, before its pixels are
            // read.
            ASSERT_TRUE(size == 32 || size == 16);
            ASSERT_EQ(image.height(), size);
            for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << size;
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        }
        // Checks that the icon built by the catalogue carries both sizes too, not just the file.
        const QList<QSize> sizes = PictureCatalogue::icon(key).availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    }
}

}  // namespace
