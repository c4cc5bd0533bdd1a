#pragma once

#include "forms/Form.h"

namespace vz {

// The answer to the castle and the moat: an annotated plan in a small borderless window.
class Score3 : public Form {
public:
    explicit Score3(FormRegistry& registry) : Form(registry, FormId::Score3, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

private:
    void Command1_Click();
    void Command2_Click();
};

}  // namespace vz
