#pragma once

// The words that four of the pictures carry, in English and in each language the program speaks.
// A picture's words must say what the screen reader is told of it (the forms' descriptions), so a
// change here goes with a change of their translations.

#include <QString>
#include <QStringList>

#include <vector>

namespace vz::art {

struct PictureWords {
    QString language;            // "en", or the suffix of the translated files ("de", ...)
    QStringList aboutThisProgram;  // Form1.Image1: the two arrows' words and the block's
    QStringList castleAnswer;      // Score3.Picture1: the two lines across the top
    QString grain;                 // love4.Picture1: on the sack
    QString forSupport;            // frm_AboutBox.Image1: above the addresses
    QString smallPrint;            // frm_AboutBox.Image1: along the bottom
};

// English first.
const std::vector<PictureWords>& pictureWords();

}  // namespace vz::art
