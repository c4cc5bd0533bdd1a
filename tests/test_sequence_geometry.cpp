// The sequence puzzle stays solvable: the answer 6, 1, 2, 5, 4, 3 follows from the attitudes the
// artwork is drawn with, and the embedded pictures show their letters where those attitudes put them.

#include "ui/PictureCatalogue.h"
#include "tools/artgen/SequenceGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

namespace seq = vz::sequence;

// The rule of the row: the X end starts at 9:00 on position 1 and turns 45 degrees clockwise
// from one position to the next.
int attitudeByRule(int position) { return (270 + 45 * (position - 1)) % 360; }

TEST(SequenceGeometry, PrintedBarsFollowTheRule)
{
    // The shared tables are held against the local formula, so they can't merely confirm each
    // other. The rule gives 270, 315, 0, 45 and so on, wrapping at position 3 because 270 + 90 is
    // 360.
    for (const seq::PrintedBar& bar : seq::printedBars)
        EXPECT_EQ(bar.xEndDegrees, attitudeByRule(bar.position)) << "position " << bar.position;
    for (int position = 1; position <= seq::positions; ++position)
        EXPECT_EQ(seq::rowAttitude(position), attitudeByRule(position)) << "position " << position;
}

TEST(SequenceGeometry, SymbolsFillTheEmptyPositionsAsSixOneTwoFiveFourThree)
{
    std::vector<int> answer;
    std::vector<int> used;
    for (int position : seq::boxPositions) {
        std::vector<int> fitting;
        // Angles are normalised before the comparison because attitudeByRule yields only 0 to 359.
        for (const seq::Symbol& symbol : seq::symbols)
            if (seq::normalised(symbol.xEndDegrees) == attitudeByRule(position))
                fitting.push_back(symbol.number);
        // Has to be an ASSERT: with no fitting symbol, front() below would read an empty vector.
        ASSERT_EQ(fitting.size(), 1u) << "exactly one symbol fits position " << position;
        answer.push_back(fitting.front());
        used.push_back(fitting.front());
    }
    EXPECT_EQ(answer, (std::vector<int>{6, 1, 2, 5, 4, 3}));
    std::sort(used.begin(), used.end());
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "every symbol has its place";
}

TEST(SequenceGeometry, SymbolsHaveTheirPictureSizes)
{
    for (const seq::Symbol& symbol : seq::symbols) {
        // The size is passed along with the data because a string view need not end in a null
        // character.
        const vz::Picture picture = vz::PictureCatalogue::picture(QString::fromLatin1(symbol.key.data(), qsizetype(symbol.key.size())));
        ASSERT_TRUE(picture) << symbol.key;
        EXPECT_EQ(picture->size(), QSize(symbol.width, symbol.height)) << symbol.key;
    }
}

// ---- Reading the letters back from the decoded pictures ------------------------------------

bool isInk(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 200 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 100; }

// Tells an upright X from a Y by the ink joined (diagonally too) to the letter's centre: an X has legs in both
// lower corners of its box, a Y has its foot in the middle only.
char letterAt(const QImage& image, seq::Point centre)
{
    // Confines the fill to 19 by 19 pixels, so that other ink joined to the letter can't lead it
    // across the picture.
    const int reach = 9;
    const QRect window(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1);
    QPoint start(-1, -1);
    // The centre pixel itself may be blank, so squares growing to 7 by 7 pixels are searched
    // around it. A negative x means nothing found yet; it also ends the two outer loops, which the
    // break does not leave.
    for (int r = 0; r <= 3 && start.x() < 0; ++r)
        for (int dy = -r; dy <= r && start.x() < 0; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (image.valid(centre.x + dx, centre.y + dy) && isInk(image.pixel(centre.x + dx, centre.y + dy))) {
                    start = QPoint(centre.x + dx, centre.y + dy);
                    break;
                }
    if (start.x() < 0)
        return '?';

    // Flood fill over eight neighbours: letter is both the result and the record of visited
    // pixels, pending the ones whose neighbours are still to be looked at.
    std::vector<QPoint> letter{start}, pending{start};
    auto seen = [&](QPoint p) { return std::find(letter.begin(), letter.end(), p) != letter.end(); };
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint next = p + QPoint(dx, dy);
                // The validity test has to come before pixel(), which needs a point inside the
                // image. The search through letter is the costliest test and comes last.
                if (window.contains(next) && image.valid(next) && isInk(image.pixel(next)) && !seen(next)) {
                    letter.push_back(next);
                    pending.push_back(next);
                }
            }
        }
    }
    // Starts as a null rectangle, which uniting ignores, so the box grows from the first pixel
    // alone.
    QRect box;
    for (const QPoint p : letter)
        box |= QRect(p, QSize(1, 1));
    // A letter 11 wide and 12 high gets corners of 2 by 3 pixels; the minimum of 1 keeps corners
    // from vanishing in very small boxes.
    const int cornerWidth = std::max(1, box.width() / 5), cornerHeight = std::max(1, box.height() / 4);
    auto inked = [&](const QRect& corner) {
        return std::any_of(letter.begin(), letter.end(), [&](QPoint p) { return corner.contains(p); });
    };
    // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 11 and a corner
    // height of 3, the corner covers rows 9 to 11.
    const bool lowerLeft = inked(QRect(box.left(), box.bottom() - cornerHeight + 1, cornerWidth, cornerHeight));
    const bool lowerRight = inked(QRect(box.right() - cornerWidth + 1, box.bottom() - cornerHeight + 1, cornerWidth, cornerHeight));
    const bool upperLeft = inked(QRect(box.left(), box.top(), cornerWidth, cornerHeight));
    const bool upperRight = inked(QRect(box.right() - cornerWidth + 1, box.top(), cornerWidth, cornerHeight));
    // X and Y both reach the two upper corners, so ink that does not is neither letter. Ink in
    // just one lower corner is rejected in the same way at the end.
    if (!upperLeft || !upperRight)
        return '?';
    if (lowerLeft && lowerRight)
        return 'X';
    if (!lowerLeft && !lowerRight)
        return 'Y';
    return '?';
}

// The key must name a picture that exists, as the result is dereferenced at once.
QImage decoded(const char* key) { return vz::PictureCatalogue::picture(key)->toImage().convertToFormat(QImage::Format_RGB32); }

TEST(SequencePictures, EachSymbolShowsItsXAndYWhereItsAttitudePutsThem)
{
    for (const seq::Symbol& symbol : seq::symbols) {
        SCOPED_TRACE(std::string(symbol.key));
        const QImage image = decoded(std::string(symbol.key).c_str());
        // The letters are expected upright at whatever angle the bar lies; only their places turn
        // with it.
        EXPECT_EQ(letterAt(image, seq::symbolLetter(symbol, true)), 'X');
        EXPECT_EQ(letterAt(image, seq::symbolLetter(symbol, false)), 'Y');
    }
}

TEST(SequencePictures, TheStripShowsItsPrintedBarsAndNothingOverTheBoxes)
{
    const QImage strip = decoded("love1.Picture1");
    for (const seq::PrintedBar& bar : seq::printedBars) {
        SCOPED_TRACE(bar.position);
        EXPECT_EQ(letterAt(strip, seq::stripLetter(bar, true)), 'X');
        EXPECT_EQ(letterAt(strip, seq::stripLetter(bar, false)), 'Y');
    }
    // Above each empty position there is only ground.
    for (int position : seq::boxPositions) {
        // Positions count from 1, the array from 0. The scan stays two columns inside each edge of
        // the bar and stops short of the row just above it.
        const int left = seq::strip.barLeft[size_t(position - 1)];
        for (int y = 0; y < seq::strip.barTop - 1; ++y)
            for (int x = left + 2; x < left + seq::strip.barWidth - 2; ++x)
                ASSERT_FALSE(isInk(strip.pixel(x, y))) << "position " << position << " at " << x << ',' << y;
    }
}

TEST(SequencePictures, TheSolvedRowShowsEveryAttitudeOfTheRule)
{
    const QImage row = decoded("About_Midi.Picture1");
    // Covers the box positions too, which the strip leaves empty, so the finished row is checked
    // against the rule from end to end.
    for (int position = 1; position <= seq::positions; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(letterAt(row, seq::solvedRowLetter(position, attitudeByRule(position), true)), 'X');
        EXPECT_EQ(letterAt(row, seq::solvedRowLetter(position, attitudeByRule(position), false)), 'Y');
    }
}

}  // namespace
