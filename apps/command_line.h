// The programs' command line: --help and --version, and the answer to anything else.
#pragma once

// What one program says about itself.
struct ProgramAbout {
    const char* name;   // the installed name, first word of the version line
    const char* usage;  // the usage text, ending in a newline
};

extern const ProgramAbout TEXT_EDITION_ABOUT;
extern const ProgramAbout GRAPHICS_EDITION_ABOUT;

// Returns with nothing done when there are no arguments. Otherwise ends the program:
// "--help" writes the usage and "--version" the version line to standard output with exit
// code 0 (1 when standard output cannot take them); any other argument, or more than one,
// writes the usage to standard error with exit code 2.
void handleCommandLine(int argc, char** argv, const ProgramAbout& about);
