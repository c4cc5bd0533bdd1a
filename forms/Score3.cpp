#include "forms/Score3.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& Score3::formTemplate() const
{
    static const FormTemplate form{.name = "Score3", .window = {.caption = "Score3", .size = {6000, 4000}}};
    return form;
}

HandlerTable Score3::handlers() { return {}; }

}  // namespace vz
