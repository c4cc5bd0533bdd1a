#pragma once

#include "forms/Form.h"

namespace vz {

class love4 : public Form {
public:
    explicit love4(FormRegistry& registry) : Form(registry, FormId::love4) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
