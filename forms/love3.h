#pragma once

#include "forms/Form.h"

namespace vz {

class love3 : public Form {
public:
    explicit love3(FormRegistry& registry) : Form(registry, FormId::love3) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
