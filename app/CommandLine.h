#pragma once

// The program's face to the shell. It takes no arguments of its own but --help and --version,
// which need no display; Qt takes its own options (-platform, -display, -style and the rest) as it
// starts, and whatever is left after that is a mistake.

#include <optional>

namespace vz {

// Answers --help or --version; the exit status when it did, nothing when the program is to run.
std::optional<int> answerBeforeQt(int argc, char** argv);

// Whether an option chooses the platform itself: Qt's -platform.
bool platformOptionGiven(int argc, char** argv);

// What Qt left of the command line: anything at all is refused, with the exit status.
std::optional<int> refuseWhatQtLeft(int argc, char** argv);

}  // namespace vz
