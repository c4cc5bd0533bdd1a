#include "forms/love4.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& love4::formTemplate() const
{
    static const FormTemplate form{.name = "love4", .window = {.caption = "love4", .size = {6000, 4000}}};
    return form;
}

HandlerTable love4::handlers() { return {}; }

}  // namespace vz
