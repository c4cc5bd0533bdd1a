#include "forms/score2.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& score2::formTemplate() const
{
    static const FormTemplate form{.name = "score2", .window = {.caption = "score2", .size = {6000, 4000}}};
    return form;
}

HandlerTable score2::handlers() { return {}; }

}  // namespace vz
