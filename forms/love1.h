#pragma once

#include "forms/Form.h"

namespace vz {

class love1 : public Form {
public:
    explicit love1(FormRegistry& registry) : Form(registry, FormId::love1) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
