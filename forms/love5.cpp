#include "forms/love5.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& love5::formTemplate() const
{
    static const FormTemplate form{.name = "love5", .window = {.caption = "love5", .size = {6000, 4000}}};
    return form;
}

HandlerTable love5::handlers() { return {}; }

}  // namespace vz
