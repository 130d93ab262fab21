// The programs' command line: --help, --version, --computer, and the answer to anything else.
#pragma once

#include <optional>

#include "computer/levels.h"

// What one program says about itself.
struct ProgramAbout {
    const char* name;   // the installed name, first word of the version line
    const char* usage;  // the usage text, ending in a newline
};

extern const ProgramAbout TEXT_EDITION_ABOUT;
extern const ProgramAbout GRAPHICS_EDITION_ABOUT;

// Returns nothing when there are no arguments, and the level for "--computer" (good) or
// "--computer=LEVEL" (easy, good or perfect). Otherwise ends the program: "--help" writes
// the usage and "--version" the version line to standard output with exit code 0 (1 when
// standard output cannot take them); any other argument, or more than one, writes the
// usage to standard error with exit code 2.
std::optional<ComputerLevel> handleCommandLine(int argc, char** argv, const ProgramAbout& about);
