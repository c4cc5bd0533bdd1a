#pragma once

#include "forms/Form.h"

namespace vz {

class Score3 : public Form {
public:
    explicit Score3(FormRegistry& registry) : Form(registry, FormId::Score3) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
