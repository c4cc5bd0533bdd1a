#include "forms/score.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& score::formTemplate() const
{
    static const FormTemplate form{.name = "score", .window = {.caption = "score", .size = {6000, 4000}}};
    return form;
}

HandlerTable score::handlers() { return {}; }

}  // namespace vz
