#pragma once

#include "forms/Form.h"

namespace vz {

// The sequence puzzle: six symbols to drag onto six boxes, and a question mark that judges how
// many boxes show their right symbol.
class love1 : public Form {
public:
    explicit love1(FormRegistry& registry) : Form(registry, FormId::love1, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString introduction;
    static const QString instructions;

private:
    void Form_Load();
    void box1_DragDrop(const EventArgs& drop);
    void box2_DragDrop(const EventArgs& drop);
    void box3_DragDrop(const EventArgs& drop);
    void box4_DragDrop(const EventArgs& drop);
    void box5_DragDrop(const EventArgs& drop);
    void box6_DragDrop(const EventArgs& drop);
    void Image1_Click();
    void Command1_Click();
    void turn_page_Click();
    void quits_Click();

    void dropOnBox(const QString& box, const EventArgs& drop);
    void warnOfGuessing();
    int rightBoxes() const;
    void grade();

    // The form's own variables: they outlive the window, through Hide and Unload alike.
    int dropScore = 0;   // boxes that showed their expected symbol at the last check
    int checkCount = 0;  // clicks on the question mark since the last guess warning
};

}  // namespace vz
