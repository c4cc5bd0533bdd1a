# Run at install time: writes the desktop entry for the prefix being installed to. The program and
# its sounds folder are named by their installed paths; the program plays its sounds from the
# current directory, so the entry starts it in that folder.
# Expects VZ_DESKTOP_TEMPLATE, VZ_DESKTOP_ENTRY, VZ_BINDIR and VZ_SOUNDSDIR.
cmake_path(ABSOLUTE_PATH VZ_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH VZ_SOUNDSDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE sounds)
set(program "${bindir}/vozarovoza")
# A path with blanks or other reserved characters is quoted, with its quotes, dollars and
# backslashes escaped; then, as in every string value of an entry, each backslash is doubled.
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\\" "\\\\" sounds "${sounds}")
configure_file("${VZ_DESKTOP_TEMPLATE}" "${VZ_DESKTOP_ENTRY}" @ONLY)
