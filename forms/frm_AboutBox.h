#pragma once

#include "forms/Form.h"

namespace vz {

class frm_AboutBox : public Form {
public:
    explicit frm_AboutBox(FormRegistry& registry) : Form(registry, FormId::frm_AboutBox) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
