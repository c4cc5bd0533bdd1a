#pragma once

#include "forms/Form.h"

namespace vz {

// The answer to the five hats, explained one round of questioning at a time.
class score : public Form {
public:
    explicit score(FormRegistry& registry) : Form(registry, FormId::score, layout()) {}
    static const FormTemplate& layout();

    static const QString firstQuestioning;
    static const QString secondQuestioning;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);
};

}  // namespace vz
