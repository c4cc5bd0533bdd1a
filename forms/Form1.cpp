/*
 * Lays out the title page and responds to its events. The layout gives the two title labels no
 * text, so Form_Load sets both before the window appears. From there a click opens the About
 * dialog beside the page, moves on to love1 in its place, or leaves the program. Both ways out,
 * quits_Click and Form_QueryUnload, show the parting quote and finish in End, which does not
 * return.
 */
#include "forms/Form1.h"

#include "forms/PageScheme.h"
#include "forms/ProgramTexts.h"

namespace vz {

const QString Form1::introduction = QStringLiteral(QT_TRANSLATE_NOOP("Form1",
    "In this little program I have gathered a handful of brain teasers and logic problems for you to "
    "work on. Some of these teasers, puzzles and problems have been handed down over the years, and "
    "others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy "
    "them!"));

const FormTemplate& Form1::layout()
{
    // Built once, on the first call, and handed out by reference afterwards. Places and sizes are
    // in twips, 15 to a pixel at 96 dots per inch, so 9120 by 6825 is 608 by 455 pixels. Picture1
    // ends at 30 + 4860 = 4890, and Image1 begins 30 twips further on, at 4920.
    static const FormTemplate form{
        .name = "Form1",
        .window = {.caption = QT_TRANSLATE_NOOP("Form1", "Vozarovoza"),
                   .borderStyle = BorderStyle::SizableToolWindow,
                   .maxButton = false,
                   .minButton = false,
                   .place = {1515, 1260},
                   .size = {9120, 6825},
                   .startUp = StartUpPosition::CentreScreen,
                   .showInTaskbar = false,
                   .backColor = pageBlue,
                   .foreColor = 0x000080,
                   .font = sansBold(8.25),
                   .icon = IconRef::key("TitleIcon"),
                   .spokenName = QT_TRANSLATE_NOOP("Form1", "Vozarovoza: the title page")},
        .controls = {
            {.name = "Picture1", .kind = ControlKind::PictureBox, .text = "Form1.Picture1", .place = {30, 0},
             .size = {4860, 2310}, .look = {.autoSize = true},
             .description = QT_TRANSLATE_NOOP("Form1", "Title artwork")},
            {.name = "Image1", .kind = ControlKind::Image, .text = "Form1.Image1", .place = {4920, 0},
             .size = {4170, 2310}, .look = {.border = Border::Single, .stretch = true}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("Form1", "About This Program")},
            {.name = "Title1", .kind = ControlKind::Label, .place = {110, 2400}, .size = {8925, 2415},
             .look = textPanel(12)},
            {.name = "Title2", .kind = ControlKind::Label, .place = {240, 6120}, .size = {9825, 495},
             .look = {.alignment = Alignment::Centre, .fore = 0x000000, .back = SystemColour::WindowBackground,
                      .font = sansBold(12), .transparent = true}},
            {.name = "quits", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("Form1", "Exit Program"), .place = {3840, 6480},
             .size = {1332, 336}, .look = {.back = buttonFace}, .events = {"quits_Click"}},
            {.name = "turn_page", .kind = ControlKind::CommandButton,
             .text = QT_TRANSLATE_NOOP("Form1", "Next Page -->"), .place = {7680, 6480},
             .size = {1404, 336}, .look = {.back = buttonFace}, .events = {"turn_page_Click"}},
        },
        .focusOrder = {"quits", "turn_page", "Picture1"},
        .formEvents = {"Form_Load", "Form_QueryUnload"},
    };
    return form;
}

void Form1::Form_Load()
{
    setCaption("Title1", translated(introduction));
    setCaption("Title2", "");
}

void Form1::Image1_Click() { Show(FormId::frm_AboutBox); }

void Form1::turn_page_Click()
{
    // The pointer stays busy while love1's window is built, which on the first Show includes
    // running its Load handler.
    setBusyPointer(true);
    Show(FormId::love1);
    setBusyPointer(false);
    // Hiding comes last so that the title page stays up until love1 is shown. The window is kept,
    // so a later Show brings it back without another Form_Load.
    Hide(FormId::Form1);
}

void Form1::quits_Click() { quitProgram(BusyPointer::WhileTheSoundStarts); }

void Form1::Form_QueryUnload()
{
    // Unlike quitProgram, this way out plays no sound cue before the quote.
    showMessage(programText(partingQuote));
    End();
}

}  // namespace vz
