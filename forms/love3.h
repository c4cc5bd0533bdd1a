#pragma once

#include "forms/Form.h"

namespace vz {

// The five-hats puzzle: the set-up, the two rounds of questioning, and the way to the answer.
class love3 : public Form {
public:
    explicit love3(FormRegistry& registry) : Form(registry, FormId::love3, layout()) {}
    static const FormTemplate& layout();

    static const QString title;
    static const QString setUp;
    static const QString firstQuestioning;
    static const QString secondQuestioning;

private:
    VZ_HANDLER(Form_Load);
    VZ_HANDLER(Image1_Click);
    VZ_HANDLER(Command1_Click);
    VZ_HANDLER(turn_page_Click);
    VZ_HANDLER(quits_Click);
};

}  // namespace vz
