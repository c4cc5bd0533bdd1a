#pragma once

#include "forms/Form.h"

namespace vz {

// The answer to the five hats, explained one round of questioning at a time.
class score : public Form {
public:
    explicit score(FormRegistry& registry) : Form(registry, FormId::score, layout()) {}
    static const FormTemplate& layout();
    HandlerTable handlers() override;

    static const QString firstQuestioning;
    static const QString secondQuestioning;

private:
    void Form_Load();
    void turn_page_Click();
    void quits_Click();
};

}  // namespace vz
