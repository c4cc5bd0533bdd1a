#pragma once

#include "forms/Form.h"

namespace vz {

// About the author: his banner, a self-introduction behind it, and OK (or Esc) to close.
class frm_AboutBox : public Form {
public:
    explicit frm_AboutBox(FormRegistry& registry) : Form(registry, FormId::frm_AboutBox, layout()) {}
    static const FormTemplate& layout();

    static const QString selfIntroduction;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(btn_Ok_Click);
};

}  // namespace vz
