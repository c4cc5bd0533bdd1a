#pragma once

#include "forms/Form.h"

namespace vz {

// The answer page shared by the river crossing and the two riddles: answerSelector says which
// page opened it, and so which answer to show and where to go back to.
class score2 : public Form {
public:
    explicit score2(FormRegistry& registry) : Form(registry, FormId::score2, layout()) {}
    static const FormTemplate& layout();

    static const QString riverCrossingAnswer;
    static const QString explorerAnswer;
    static const QString barrelsAnswer;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);
};

}  // namespace vz
