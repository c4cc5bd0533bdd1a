#include "forms/About_Midi.h"

namespace vz {

// Still to be laid out: an empty page under the form's name.
const FormTemplate& About_Midi::formTemplate() const
{
    static const FormTemplate form{.name = "About_Midi", .window = {.caption = "About_Midi", .size = {6000, 4000}}};
    return form;
}

HandlerTable About_Midi::handlers() { return {}; }

}  // namespace vz
