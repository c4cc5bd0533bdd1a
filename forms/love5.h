#pragma once

#include "forms/Form.h"

namespace vz {

class love5 : public Form {
public:
    explicit love5(FormRegistry& registry) : Form(registry, FormId::love5) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
