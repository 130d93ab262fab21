// Ending the program: the host restores the terminal or closes the window, then the process exits.
#pragma once

[[noreturn]] void endProgram(int exitCode);
