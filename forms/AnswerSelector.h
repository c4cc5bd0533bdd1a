#pragma once

#include <cstdint>

namespace vz {

// Which answer the shared answer page shows: the program's one global variable, a 16-bit integer
// that starts at None.
enum class AnswerSelector : std::int16_t { None = 0, RiverCrossing = 1, TwoRiddles = 2 };

}  // namespace vz
