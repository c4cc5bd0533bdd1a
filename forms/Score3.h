#pragma once

#include "forms/Form.h"

namespace vz {

// The answer to the castle and the moat: an annotated plan in a small borderless window.
class Score3 : public Form {
public:
    explicit Score3(FormRegistry& registry) : Form(registry, FormId::Score3, layout()) {}
    static const FormTemplate& layout();

private:
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(Command2_Click);
};

}  // namespace vz
