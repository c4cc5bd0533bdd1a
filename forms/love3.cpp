#include "forms/love3.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& love3::formTemplate() const
{
    static const FormTemplate form{.name = "love3", .window = {.caption = "love3", .size = {6000, 4000}}};
    return form;
}

HandlerTable love3::handlers() { return {}; }

}  // namespace vz
