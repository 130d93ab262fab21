// The programs' command line: --help, --version, the start options, and the answer to
// anything else.
#pragma once

#include "apps/start_options.h"

// What one program says about itself.
struct ProgramAbout {
    const char* name;         // the installed name, first word of the version line
    const char* description;  // the usage text's lines after the usage line, up to the options
    const char* keys;         // and those after the options
};

extern const ProgramAbout TEXT_EDITION_ABOUT;
extern const ProgramAbout GRAPHICS_EDITION_ABOUT;

// The options the game starts with, from the arguments and DROBBLETOP_SEED. Otherwise ends
// the program: "--help" writes the usage and "--version" the version line to standard output
// with exit code 0 (1 when standard output cannot take them); an argument that is no option,
// or an option given wrongly or twice, writes the usage to standard error with exit code 2,
// and so does a seed that is no decimal number, after a line that says so.
StartOptions startOptionsOrExit(int argc, char** argv, const ProgramAbout& about);
