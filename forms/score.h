#pragma once

#include "forms/Form.h"

namespace vz {

class score : public Form {
public:
    explicit score(FormRegistry& registry) : Form(registry, FormId::score) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
