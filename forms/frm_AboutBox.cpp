/*
 * Builds the dialog about the author from one fixed template and answers its three events. Loading
 * it clears the program-wide busy pointer, a click on the banner opens a message box with the
 * author's introduction, and the OK button unloads the form. The template names its handlers as
 * text, so a name there and the handler in the class must agree apart from letter case.
 */
#include "forms/frm_AboutBox.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

constexpr Colour dialogBlue = 0x8080FF;
constexpr Colour grey = 0x808080;

// The banner, for those who cannot see it: what it reads, and the photograph.
const QString bannerInWords = QStringLiteral(QT_TRANSLATE_NOOP("frm_AboutBox",
    "Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program's "
    "name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: "
    "Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the "
    "author."));

}  // namespace

// QT_TRANSLATE_NOOP only marks the text for the translators and leaves the literal as it is. This
// constant is initialised before main() runs, too early for an installed QTranslator, so the
// lookup waits until Image1_Click() needs the text.
const QString frm_AboutBox::selfIntroduction = QStringLiteral(QT_TRANSLATE_NOOP("frm_AboutBox",
    "Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer "
    "consultant as well as a programmer, and I would be very glad to offer my services to your company in "
    "either role. As a programmer, I write programs in the same programming tool with which this program "
    "was made, I set up databases to keep track of your customers, orders and stock, and I do a good "
    "number of other things besides, from small handy utilities to custom printed reports. As a "
    "consultant, I can help you choose the software that really fits the way you work, set up a small "
    "network for your office, install printers, scanners and other devices, or tune up the computer you "
    "already have so that it runs faster and more smoothly."));

// Static because the constructor hands the template to the Form base before the frm_AboutBox part
// exists. The window has no control box, so closing rests on btn_OK, which also answers Esc
// through isCancel. Label1 is tied to the banner by labelFor.
const FormTemplate& frm_AboutBox::layout()
{
    // Built on the first call and shared by the later ones. It reads bannerInWords, so no static
    // initialiser in another file may call layout() before this file's constants are set up.
    static const FormTemplate form{
        .name = "frm_AboutBox",
        .window = {.caption = QT_TRANSLATE_NOOP("frm_AboutBox", "About the Author "),
                   .borderStyle = BorderStyle::FixedDialog,
                   .controlBox = false,
                   .maxButton = false,
                   .minButton = false,
                   .place = {2055, 1725},
                   .size = {8850, 5775},
                   .startUp = StartUpPosition::CentreScreen,
                   .backColor = dialogBlue,
                   .foreColor = dialogBlue,
                   .font = {FontFace::System, 9.75, true, false},
                   .spokenName = QT_TRANSLATE_NOOP("frm_AboutBox", "About the author")},
        .controls = {
            {.name = "Image1", .kind = ControlKind::Image, .text = "frm_AboutBox.Image1", .place = {-15, 0},
             .size = {6810, 3060}, .look = {.border = Border::Single}, .events = {"Image1_Click"},
             .description = QT_TRANSLATE_NOOP("frm_AboutBox", "Author's banner"), .details = bannerInWords},
            {.name = "lin_Divider", .kind = ControlKind::Line, .place = {315, 3345}, .size = {4350, 3345},
             .look = {.lineWidth = 2}},
            {.name = "Label1", .kind = ControlKind::Label,
             .text = QT_TRANSLATE_NOOP("frm_AboutBox", "Click on my Picture for more information."),
             .place = {150, 3375}, .size = {5280, 375},
             .look = {.alignment = Alignment::Left, .fore = white, .back = dialogBlue,
                      .font = Font{FontFace::MsSansSerif, 12, true, true}},
             .labelFor = "Image1"},
            {.name = "btn_OK", .kind = ControlKind::CommandButton, .text = QT_TRANSLATE_NOOP("frm_AboutBox", "OK"),
             .place = {5685, 3405},
             .size = {1035, 360}, .look = {.back = buttonFace}, .behaviour = {.isCancel = true},
             .events = {"btn_Ok_Click"}},
            {.name = "lbl_Program", .kind = ControlKind::Label,
             .text = QT_TRANSLATE_NOOP("frm_AboutBox", "Mindtwine"), .place = {240, 3840},
             .size = {4440, 450},
             .look = {.alignment = Alignment::Left, .fore = white, .back = grey, .font = sansBold(18),
                      .transparent = true}},
            {.name = "lbl_Title", .kind = ControlKind::Label,
             .text = QT_TRANSLATE_NOOP("frm_AboutBox", "Go figure?!"), .place = {240, 4440},
             .size = {4305, 240},
             .look = {.alignment = Alignment::Left, .fore = white, .back = grey, .font = sansBold(8.25),
                      .transparent = true}},
        },
        .focusOrder = {"btn_OK"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

// Binding ignores letter case: btn_Ok_Click serves the button btn_OK.

// Whatever pointer the opener left, the dialog puts back the default arrow.
void frm_AboutBox::Form_Load() { setBusyPointer(false); }

// The box is modal, so this handler returns only after the reader has dismissed it; the dialog
// stays loaded behind it.
void frm_AboutBox::Image1_Click() { showMessage(translated(selfIntroduction)); }

// Unloads rather than hides, so the next opening loads the dialog afresh and Form_Load() clears
// the busy pointer again.
void frm_AboutBox::btn_Ok_Click() { Unload(FormId::frm_AboutBox); }

}  // namespace vz
