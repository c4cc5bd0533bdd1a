#pragma once

namespace vz {

// Sets up the application and runs the program until End; returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace vz
