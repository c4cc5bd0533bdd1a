#include "forms/frm_AboutBox.h"

#include "forms/PageScheme.h"

namespace vz {

namespace {

constexpr Colour dialogBlue = 0x8080FF;
constexpr Colour grey = 0x808080;

// The banner, for those who cannot see it: what it reads, and the photograph.
const QString bannerInWords = QStringLiteral(
    "Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program's "
    "name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: "
    "Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the "
    "author.");

}  // namespace

const QString frm_AboutBox::selfIntroduction = QStringLiteral(
    "Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer "
    "consultant as well as a programmer, and I would be very glad to offer my services to your company in "
    "either role. As a programmer, I write programs in the same programming tool with which this program "
    "was made, I set up databases to keep track of your customers, orders and stock, and I do a good "
    "number of other things besides, from small handy utilities to custom printed reports. As a "
    "consultant, I can help you choose the software that really fits the way you work, set up a small "
    "network for your office, install printers, scanners and other devices, or tune up the computer you "
    "already have so that it runs faster and more smoothly.");

const FormTemplate& frm_AboutBox::layout()
{
    static const FormTemplate form{
        .name = "frm_AboutBox",
        .window = {.caption = "About the Author ",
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
                   .spokenName = "About the author"},
        .controls = {
            {"Image1", ControlKind::Image, "frm_AboutBox.Image1", {-15, 0}, {6810, 3060},
             {.border = Border::Single}, {"Image1_Click"}, {}, "Author's banner", "", bannerInWords},
            {"lin_Divider", ControlKind::Line, "", {315, 3345}, {4350, 3345}, {.lineWidth = 2}, {}},
            {"Label1", ControlKind::Label, "Click on my Picture for more information.", {150, 3375}, {5280, 375},
             {.alignment = Alignment::Left, .fore = white, .back = dialogBlue,
              .font = Font{FontFace::MsSansSerif, 12, true, true}}, {}, {}, {}, {}, {}, {}, "Image1"},
            {"btn_OK", ControlKind::CommandButton, "OK", {5685, 3405}, {1035, 360},
             {.back = buttonFace, .isCancel = true}, {"btn_Ok_Click"}},
            {"lbl_Program", ControlKind::Label, "Mindtwine", {240, 3840}, {4440, 450},
             {.alignment = Alignment::Left, .fore = white, .back = grey, .font = sansBold(18),
              .transparent = true}, {}},
            {"lbl_Title", ControlKind::Label, "Go figure?!", {240, 4440}, {4305, 240},
             {.alignment = Alignment::Left, .fore = white, .back = grey, .font = sansBold(8.25),
              .transparent = true}, {}},
        },
        .focusOrder = {"btn_OK"},
        .formEvents = {"Form_Load"},
    };
    return form;
}

// Binding ignores letter case: btn_Ok_Click serves the button btn_OK.
HandlerTable frm_AboutBox::handlers()
{
    return {VZ_HANDLER(frm_AboutBox::Form_Load), VZ_HANDLER(frm_AboutBox::Image1_Click),
            VZ_HANDLER(frm_AboutBox::btn_Ok_Click)};
}

// Whatever pointer the opener left, the dialog puts back the default arrow.
void frm_AboutBox::Form_Load() { setBusyPointer(false); }

void frm_AboutBox::Image1_Click() { showMessage(selfIntroduction); }

void frm_AboutBox::btn_Ok_Click() { Unload(FormId::frm_AboutBox); }

}  // namespace vz
