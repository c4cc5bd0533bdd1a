#include "forms/frm_AboutBox.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& frm_AboutBox::formTemplate() const
{
    static const FormTemplate form{.name = "frm_AboutBox", .window = {.caption = "frm_AboutBox", .size = {6000, 4000}}};
    return form;
}

HandlerTable frm_AboutBox::handlers() { return {}; }

}  // namespace vz
