#pragma once

#include "forms/Form.h"

namespace vz {

// The solution page of the sequence puzzle: why the answer is 6, 1, 2, 5, 4, 3, and the solved row.
class About_Midi : public Form {
public:
    explicit About_Midi(FormRegistry& registry) : Form(registry, FormId::About_Midi, layout()) {}
    static const FormTemplate& layout();

    static const QString explanation;
    static const QString secondView;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(quits1_Click);
};

}  // namespace vz
