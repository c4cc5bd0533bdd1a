#include "forms/love1.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& love1::formTemplate() const
{
    static const FormTemplate form{.name = "love1", .window = {.caption = "love1", .size = {6000, 4000}}};
    return form;
}

HandlerTable love1::handlers() { return {}; }

}  // namespace vz
