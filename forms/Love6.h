#pragma once

#include "forms/Form.h"

namespace vz {

class Love6 : public Form {
public:
    explicit Love6(FormRegistry& registry) : Form(registry, FormId::Love6) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
