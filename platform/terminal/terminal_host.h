// The terminal host of drobbletop-txt: ncursesw paints the text screen, the host reads the
// terminal's bytes itself and decodes them into PC keys.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/shared_game.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_session.h"

class TerminalHost final : public Host {
public:
    // Takes over the terminal; without a terminal on standard input and output it writes
    // one line to standard error and exits with code 1.
    TerminalHost();
    ~TerminalHost() override;

    void present() override;
    void presentNow() override;
    std::int64_t clockMilliseconds() override;
    std::optional<KeyPress> takeKey() override;
    void awaitInput(const Prompt& prompt) override;
    void pause(int milliseconds) override;
    [[noreturn]] void finish(int exitCode) override;

    // The colour pair of each attribute, made when the attribute is first painted.
    struct ColourPairs {
        std::array<short, 256> pair{};
        std::array<bool, 256> made{};
        short next = 1;
    };

    using Clock = std::chrono::steady_clock;

private:
    // A byte, or none: the deadline came, or (woken) what the shared game waits for came.
    struct NextByte {
        std::optional<std::uint8_t> byte;
        bool woken = false;
    };
    NextByte nextByte(std::optional<Clock::time_point> deadline, const WakeSources& also);
    Clock::time_point escapeDelayFromNow() const;
    void readInput();
    void takeSignals();
    void takeIn(std::optional<std::uint8_t> byte, bool keep);
    void takeInChange(bool continued);
    void followTerminalSize();
    void paintIfPending();
    void paint();
    [[noreturn]] void endOnSignal(int signal);
    [[noreturn]] void endOnLostTerminal();

    TerminalSession session_;
    TerminalKeyDecoder decoder_;
    // What one read brought and the decoder has not taken yet.
    std::array<std::uint8_t, 256> input_{};
    std::size_t inputAt_ = 0;
    std::size_t inputEnd_ = 0;
    // Decoded and not yet given to the game.
    KeyQueue keys_;
    // The screen is painted when the program waits with nothing left to read, not at each
    // present: keys typed ahead (a paste of thousands) are taken without a paint for each.
    bool paintPending_ = false;
    ColourPairs colourPairs_;
};
