// The terminal host of drobbletop-txt, on ncursesw.
#pragma once

#include "platform/host.h"

class TerminalHost final : public Host {
public:
    // Takes over the terminal; without a terminal on standard input and output it writes
    // one line to standard error and exits with code 1.
    TerminalHost();
    ~TerminalHost() override;

    void present() override;
    KeyPress waitForKey() override;
    void pause(int milliseconds) override;
    [[noreturn]] void finish(int exitCode) override;
};
