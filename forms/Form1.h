#pragma once

#include "forms/Form.h"

namespace vz {

// The title page: artwork, the way to the About dialog, the introduction, and the first step.
class Form1 : public Form {
public:
    explicit Form1(FormRegistry& registry) : Form(registry, FormId::Form1, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString introduction;

private:
    void Form_Load();
    void Image1_Click();
    void turn_page_Click();
    void quits_Click();
    void Form_QueryUnload();
};

}  // namespace vz
