#include "forms/Form1.h"

#include "forms/PageScheme.h"
#include "forms/ProgramTexts.h"

namespace vz {

const QString Form1::introduction = QStringLiteral(
    "In this little program I have gathered a handful of brain teasers and logic problems for you to "
    "work on. Some of these teasers, puzzles and problems have been handed down over the years, and "
    "others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy "
    "them!");

const FormTemplate& Form1::layout()
{
    static const FormTemplate form{
        .name = "Form1",
        .window = {.caption = "Vozarovoza",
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
                   .spokenName = "Vozarovoza: the title page"},
        .controls = {
            {"Picture1", ControlKind::PictureBox, "Form1.Picture1", {30, 0}, {4860, 2310},
             {.autoSize = true}, {}, {}, "Title artwork"},
            {"Image1", ControlKind::Image, "Form1.Image1", {4920, 0}, {4170, 2310},
             {.border = Border::Single, .stretch = true}, {"Image1_Click"}, {}, "About This Program"},
            {"Title1", ControlKind::Label, "", {110, 2400}, {8925, 2415}, textPanel(12), {}},
            {"Title2", ControlKind::Label, "", {240, 6120}, {9825, 495},
             {.alignment = Alignment::Centre, .fore = 0x000000, .back = SystemColour::WindowBackground,
              .font = sansBold(12), .transparent = true}, {}},
            {"quits", ControlKind::CommandButton, "Exit Program", {3840, 6480}, {1332, 336},
             {.back = buttonFace}, {"quits_Click"}},
            {"turn_page", ControlKind::CommandButton, "Next Page -->", {7680, 6480}, {1404, 336},
             {.back = buttonFace}, {"turn_page_Click"}},
        },
        .focusOrder = {"quits", "turn_page", "Picture1"},
        .formEvents = {"Form_Load", "Form_QueryUnload"},
    };
    return form;
}

HandlerTable Form1::handlers()
{
    return {VZ_HANDLER(Form1::Form_Load), VZ_HANDLER(Form1::Image1_Click), VZ_HANDLER(Form1::turn_page_Click),
            VZ_HANDLER(Form1::quits_Click), VZ_HANDLER(Form1::Form_QueryUnload)};
}

void Form1::Form_Load()
{
    setCaption("Title1", introduction);
    setCaption("Title2", "");
}

void Form1::Image1_Click() { Show(FormId::frm_AboutBox); }

void Form1::turn_page_Click()
{
    setBusyPointer(true);
    Show(FormId::love1);
    setBusyPointer(false);
    Hide(FormId::Form1);
}

void Form1::quits_Click() { quitProgram(true); }

void Form1::Form_QueryUnload()
{
    showMessage(partingQuote);
    End();
}

}  // namespace vz
