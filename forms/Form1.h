#pragma once

#include "forms/Form.h"

namespace vz {

// The title page: artwork, the way to the About dialog, the introduction, and the first step.
class Form1 : public Form {
public:
    explicit Form1(FormRegistry& registry) : Form(registry, FormId::Form1, layout()) {}
    static const FormTemplate& layout();

    static const QString introduction;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);
    VZ_HANDLER(Form_QueryUnload);
};

}  // namespace vz
