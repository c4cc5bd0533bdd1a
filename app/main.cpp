/*
 * Passes the command line on and returns its exit status.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return vz::runProgram(argc, argv); }
