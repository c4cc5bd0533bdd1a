#pragma once

#include "forms/Form.h"

namespace vz {

// The river-crossing puzzle; its answer is the shared answer page, opened with the selector at 1.
class love4 : public Form {
public:
    explicit love4(FormRegistry& registry) : Form(registry, FormId::love4, layout()) {}
    static const FormTemplate& layout();

    static const QString title;
    static const QString riverCrossing;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);
};

}  // namespace vz
