#include "forms/Love6.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& Love6::formTemplate() const
{
    static const FormTemplate form{.name = "Love6", .window = {.caption = "Love6", .size = {6000, 4000}}};
    return form;
}

HandlerTable Love6::handlers() { return {}; }

}  // namespace vz
