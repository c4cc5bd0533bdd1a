#pragma once

#include "forms/Form.h"

namespace vz {

class score2 : public Form {
public:
    explicit score2(FormRegistry& registry) : Form(registry, FormId::score2) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
