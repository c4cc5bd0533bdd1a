#pragma once

#include "forms/Form.h"

namespace vz {

// The river-crossing puzzle; its answer is the shared answer page, opened with the selector at 1.
class love4 : public Form {
public:
    explicit love4(FormRegistry& registry) : Form(registry, FormId::love4, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString title;
    static const QString riverCrossing;

private:
    void Form_Load();
    void Image1_Click();
    void Command1_Click();
    void turn_page_Click();
    void quits_Click();
};

}  // namespace vz
