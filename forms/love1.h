#pragma once

#include "forms/Form.h"

namespace vz {

// The sequence puzzle: six symbols to drag onto six boxes, and a question mark that judges how
// many boxes show their right symbol.
class love1 : public Form {
public:
    explicit love1(FormRegistry& registry) : Form(registry, FormId::love1, layout()) {}
    static const FormTemplate& layout();

    static const QString introduction;
    static const QString instructions;

private:
    VZ_HANDLER(Form_Load);
    VZ_DROP_HANDLER(box1_DragDrop);
    VZ_DROP_HANDLER(box2_DragDrop);
    VZ_DROP_HANDLER(box3_DragDrop);
    VZ_DROP_HANDLER(box4_DragDrop);
    VZ_DROP_HANDLER(box5_DragDrop);
    VZ_DROP_HANDLER(box6_DragDrop);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);

    void dropOnBox(const QString& box, const EventArgs& drop);
    void warnOfGuessing();
    int rightBoxes() const;
    void grade();

    // The form's own variables: they outlive the window, through Hide and Unload alike.
    int dropScore = 0;   // boxes that showed their expected symbol at the last check
    int checkCount = 0;  // clicks on the question mark since the last guess warning
};

}  // namespace vz
