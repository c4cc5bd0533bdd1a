#pragma once

#include "forms/Form.h"

namespace vz {

// Two short riddles; their answers are the shared answer page, opened with the selector at 2.
// Here turn_page goes back and Command1 goes on.
class love5 : public Form {
public:
    explicit love5(FormRegistry& registry) : Form(registry, FormId::love5, layout()) {}
    static const FormTemplate& layout();

    static const QString title;
    static const QString explorer;
    static const QString barrels;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(quits_Click);
};

}  // namespace vz
