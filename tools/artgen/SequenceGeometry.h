#pragma once

// Where the sequence puzzle's X-Y bars stand and which way they point. The artwork generator draws
// the strip, the six symbols and the solved row from this data, and a test reads the same data to
// prove that the row still has exactly one answer.
//
// A bar's attitude is the clock position of its X end, in degrees clockwise from 12:00, taking the
// middle of the bar as the centre of the clock.

#include <array>
#include <string_view>

namespace vz::sequence {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

constexpr int fullTurn = 360;
constexpr int turnPerPosition = 45;  // the bar turns clockwise by this from one position to the next

constexpr int normalised(int degrees) { return ((degrees % fullTurn) + fullTurn) % fullTurn; }

// One pixel step from the clock's centre toward a clock position: x grows to the right, y downward.
constexpr Point clockStep(int degrees)
{
    switch (normalised(degrees)) {
    case 0: return {0, -1};
    case 45: return {1, -1};
    case 90: return {1, 0};
    case 135: return {1, 1};
    case 180: return {0, 1};
    case 225: return {-1, 1};
    case 270: return {-1, 0};
    case 315: return {-1, -1};
    default: return {0, 0};
    }
}

constexpr bool isLevel(int degrees) { return clockStep(degrees).y == 0; }
constexpr bool isUpright(int degrees) { return clockStep(degrees).x == 0; }

// The two letters of a bar, each centred on a point `reach` steps from the bar's centre.
constexpr Point letterCentre(Point barCentre, int reach, int xEndDegrees, bool xEnd)
{
    const Point step = clockStep(xEndDegrees + (xEnd ? 0 : fullTurn / 2));
    return {barCentre.x + step.x * reach, barCentre.y + step.y * reach};
}

inline constexpr Rgb stripGround{175, 173, 2};
inline constexpr Rgb blankBoxGround{174, 169, 3};
inline constexpr Rgb solvedRowGround{253, 242, 2};

// ---- The six symbol pictures ---------------------------------------------------------------

struct Symbol {
    std::string_view key;
    int number;
    int width;
    int height;
    int xEndDegrees;
    Point centre;     // the middle of the stroke
    int reach;        // from the centre to each letter's centre, in steps of clockStep()
    Point numberAt;   // centre of the printed number
    Rgb ground;
};

inline constexpr std::array<Symbol, 6> symbols{{
    {"love1.seq1", 1, 41, 68, 0, {18, 34}, 24, {31, 22}, stripGround},
    {"love1.seq2", 2, 56, 67, 45, {29, 35}, 19, {10, 13}, stripGround},
    {"love1.seq3", 3, 60, 68, 225, {29, 34}, 19, {10, 13}, stripGround},
    {"love1.seq4", 4, 55, 69, 135, {27, 35}, 19, {45, 14}, stripGround},
    {"love1.seq5", 5, 68, 42, 90, {34, 22}, 26, {34, 9}, blankBoxGround},
    {"love1.seq6", 6, 65, 73, 315, {32, 35}, 21, {53, 13}, stripGround},
}};

constexpr Point symbolLetter(const Symbol& symbol, bool xEnd)
{
    return letterCentre(symbol.centre, symbol.reach, symbol.xEndDegrees, xEnd);
}

// ---- The strip love1.Picture1 --------------------------------------------------------------

constexpr int positions = 9;

struct Strip {
    int width = 532;
    int height = 112;
    int barTop = 86;
    int barWidth = 54;
    int barHeight = 8;
    std::array<int, positions> barLeft{0, 56, 120, 178, 240, 300, 358, 418, 478};
};
inline constexpr Strip strip{};

// A bar printed on the strip: its position (1 to 9) and attitude.
struct PrintedBar {
    int position;
    int xEndDegrees;
};
inline constexpr std::array<PrintedBar, 3> printedBars{{{1, 270}, {7, 180}, {9, 270}}};

// The attitude at a position by the rule of the row: the first printed bar, turned clockwise by
// one step per position.
constexpr int rowAttitude(int position)
{
    return normalised(printedBars.front().xEndDegrees + (position - printedBars.front().position) * turnPerPosition);
}

// The positions left empty, in the order of the boxes box1 to box6 that stand over them.
inline constexpr std::array<int, 6> boxPositions{2, 3, 4, 5, 6, 8};

constexpr int stripLetterReach(int xEndDegrees) { return isLevel(xEndDegrees) ? 19 : 13; }

// Letters stand on the bar: the lower letter's centre is 8 pixels above the bar's top.
constexpr Point stripBarCentre(int position, int xEndDegrees)
{
    const int middle = strip.barLeft[position - 1] + strip.barWidth / 2;
    const int lowestLetterY = strip.barTop - 8;
    return {middle, isLevel(xEndDegrees) ? lowestLetterY : lowestLetterY - stripLetterReach(xEndDegrees)};
}

constexpr Point stripLetter(const PrintedBar& bar, bool xEnd)
{
    return letterCentre(stripBarCentre(bar.position, bar.xEndDegrees), stripLetterReach(bar.xEndDegrees),
                        bar.xEndDegrees, xEnd);
}

// ---- The solved row About_Midi.Picture1 ----------------------------------------------------

struct SolvedRow {
    int width = 550;
    int height = 97;
    int cellWidth = 61;
    int firstCellLeft = 1;
    int baseLineTop = 84;     // heavy base lines, 3 pixels thick
    int baseLineWidth = 48;
    int letterHalfHeight = 7;
};
inline constexpr SolvedRow solvedRow{};

constexpr int solvedRowReach(int xEndDegrees) { return isLevel(xEndDegrees) ? 16 : isUpright(xEndDegrees) ? 18 : 16; }

// The bar rests its lower end on the base line; a slanting bar rests it on the line's end.
constexpr Point solvedRowBarCentre(int position, int xEndDegrees)
{
    const int middle = solvedRow.firstCellLeft + (position - 1) * solvedRow.cellWidth + solvedRow.cellWidth / 2;
    const int restingY = solvedRow.baseLineTop - 2 - solvedRow.letterHalfHeight;
    const int reach = solvedRowReach(xEndDegrees);
    if (isLevel(xEndDegrees))
        return {middle, restingY};
    if (isUpright(xEndDegrees))
        return {middle, restingY - reach};
    // The lower end of a slanting bar sits over the end of the base line on its own side.
    const Point lowerStep = clockStep(clockStep(xEndDegrees).y > 0 ? xEndDegrees : xEndDegrees + fullTurn / 2);
    const int lowerX = middle + lowerStep.x * (solvedRow.baseLineWidth / 2 - 6);
    return {lowerX - lowerStep.x * reach, restingY - reach};
}

constexpr Point solvedRowLetter(int position, int xEndDegrees, bool xEnd)
{
    return letterCentre(solvedRowBarCentre(position, xEndDegrees), solvedRowReach(xEndDegrees), xEndDegrees, xEnd);
}

}  // namespace vz::sequence
