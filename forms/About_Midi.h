#pragma once

#include "forms/Form.h"

namespace vz {

class About_Midi : public Form {
public:
    explicit About_Midi(FormRegistry& registry) : Form(registry, FormId::About_Midi) {}
    const FormTemplate& formTemplate() const override;
    HandlerTable handlers() override;
};

}  // namespace vz
