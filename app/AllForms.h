#pragma once

#include "app/FormRegistry.h"

namespace vz {

// How the registry makes each of its eleven forms, in slot order.
FormRegistry::Factories allForms();

}  // namespace vz
