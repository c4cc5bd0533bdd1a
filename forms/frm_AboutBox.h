#pragma once

#include "forms/Form.h"

namespace vz {

// About the author: his banner, a self-introduction behind it, and OK (or Esc) to close.
class frm_AboutBox : public Form {
public:
    explicit frm_AboutBox(FormRegistry& registry) : Form(registry, FormId::frm_AboutBox, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString selfIntroduction;

private:
    void Form_Load();
    void Image1_Click();
    void btn_Ok_Click();
};

}  // namespace vz
