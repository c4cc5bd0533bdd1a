#pragma once

#include "forms/Form.h"

namespace vz {

// The castle and the moat: the last page of the chain, with no way forward.
class Love6 : public Form {
public:
    explicit Love6(FormRegistry& registry) : Form(registry, FormId::Love6, layout()) {}
    static const FormTemplate& layout();

    static const QString castleAndMoat;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(Exit_Click);
};

}  // namespace vz
