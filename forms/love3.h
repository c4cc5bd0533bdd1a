#pragma once

#include "forms/Form.h"

namespace vz {

// The five-hats puzzle: the set-up, the two rounds of questioning, and the way to the answer.
class love3 : public Form {
public:
    explicit love3(FormRegistry& registry) : Form(registry, FormId::love3, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString title;
    static const QString setUp;
    static const QString firstQuestioning;
    static const QString secondQuestioning;

private:
    void Form_Load();
    void Image1_Click();
    void Command1_Click();
    void turn_page_Click();
    void quits_Click();
};

}  // namespace vz
