#pragma once

#include "forms/Form.h"

namespace vz {

// Two short riddles; their answers are the shared answer page, opened with the selector at 2.
// Here turn_page goes back and Command1 goes on.
class love5 : public Form {
public:
    explicit love5(FormRegistry& registry) : Form(registry, FormId::love5, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString title;
    static const QString explorer;
    static const QString barrels;

private:
    void Form_Load();
    void Image1_Click();
    void turn_page_Click();
    void Command1_Click();
    void quits_Click();
};

}  // namespace vz
