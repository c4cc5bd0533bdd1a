/*
 * Holds the wording of the pictures as one table with a row for each language, which the drawing
 * code reads through a single reference. Each row is filled by position, in the order in which the
 * struct declares its fields. The last three are all plain strings, so swapping two of them would
 * still compile and put the words on the wrong picture. English has to stay the first row.
 */
#include "PictureWords.h"

namespace vz::art {

const std::vector<PictureWords>& pictureWords()
{
    static const std::vector<PictureWords> all{
        {"en",
         {"About", "This", "Program"},
         {"Simply lay one of the planks diagonally across the", "edge and the other from that plank to the castle:"},
         "Grain",
         "For Support:",
         QStringLiteral("Vozarovoza \u00a9 Arvid Lindqvale. Free to share; not for sale.")},
        {"de",
         {QStringLiteral("\u00dcber"), "dieses", "Programm"},
         {QStringLiteral("Einfach eines der Bretter schr\u00e4g \u00fcber die Ecke legen"),
          "und das andere von diesem Brett zur Burg:"},
         "Korn",
         "Support:",
         QStringLiteral("Vozarovoza \u00a9 Arvid Lindqvale. Frei zu teilen; nicht zum Verkauf.")},
        {"fr",
         {QStringLiteral("\u00c0 propos"), "de ce", "programme"},
         {"Posez simplement l'une des planches en diagonale",
          QStringLiteral("sur l'angle, et l'autre de cette planche au ch\u00e2teau\u00a0:")},
         "Grain",
         QStringLiteral("Assistance\u00a0:"),  // French sets a no-break space before : and ;
         QStringLiteral("Vozarovoza \u00a9 Arvid Lindqvale. Partage libre\u00a0; vente interdite.")},
        {"es",
         {"Acerca de", "este", "programa"},
         {QStringLiteral("Basta con poner un tabl\u00f3n en diagonal sobre la"),
          QStringLiteral("esquina y el otro desde ese tabl\u00f3n hasta el castillo:")},
         "Grano",
         "Asistencia:",
         QStringLiteral("Vozarovoza \u00a9 Arvid Lindqvale. Se puede compartir; no se vende.")},
        {"cs",
         {"O", "tomto", "programu"},
         {QStringLiteral("Sta\u010d\u00ed polo\u017eit jedno z prken \u0161ikmo p\u0159es roh"),
          QStringLiteral("a druh\u00e9 z tohoto prkna a\u017e k hradu:")},
         QStringLiteral("Obil\u00ed"),
         "Podpora:",
         QStringLiteral(
             "Vozarovoza \u00a9 Arvid Lindqvale. Lze voln\u011b \u0161\u00ed\u0159it; nen\u00ed na prodej.")},
    };
    return all;
}

}  // namespace vz::art
