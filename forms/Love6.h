#pragma once

#include "forms/Form.h"

namespace vz {

// The castle and the moat: the last page of the chain, with no way forward.
class Love6 : public Form {
public:
    explicit Love6(FormRegistry& registry) : Form(registry, FormId::Love6, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString castleAndMoat;

private:
    void Form_Load();
    void Image1_Click();
    void Command1_Click();
    void Exit_Click();
};

}  // namespace vz
