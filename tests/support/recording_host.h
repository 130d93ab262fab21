// The tests' recording host: the scripted host with a record of every wait for a key (the
// text screen with its cursor, the graphics screen while it is open, the graphics device's
// state and the presents so far), and one way to play a script to its end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/keys.h"
#include "platform/scripted/scripted_host.h"

// What a run of the program ended with, besides an exit code.
inline constexpr int PROGRAM_RETURNED = -1;  // the program returned instead of ending
inline constexpr int SCRIPT_ENDED = -2;      // it was still waiting when the keys ran out

// The screens while the program waited for one key.
struct WaitRecord {
    std::size_t keysRead;                    // the key waited for is key number keysRead
    TextScreen text;                         // the cells, the cursor and the current colour
    std::shared_ptr<const Framebuffer> graphics;  // null while the graphics device is closed
    GraphicsState graphicsState;
    std::size_t presents;                    // how often the host presented before this wait
    PromptKind promptKind;                   // what the game waited for
    KeyOwner promptOwner;                    // whose keys it took
    std::vector<Choice> choices;             // and the choices it offered the pointer
};

class RecordingHost {
public:
    RecordingHost() { host.onWait(&RecordingHost::record, this); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    ScriptedHost host;
    // Called at every wait after its record was taken, for what a test watches besides the
    // screens (the game state, say).
    std::function<void(const WaitRecord&)> alsoAtEveryWait;

    RecordingHost& type(std::string_view keys) {
        host.type(keys);
        return *this;
    }
    RecordingHost& press(SpecialKey key) {
        host.press(key);
        return *this;
    }
    // The number of the next key added to the script: how many stand in it so far.
    std::size_t nextKey() const { return host.keysRead() + host.keysLeft(); }

    // Plays the script with `program` to the end of either: the exit code the program ended
    // with, PROGRAM_RETURNED, or SCRIPT_ENDED.
    template <class Program>
    int runScript(Program&& program) {
        try {
            return exitCodeOf(program);
        } catch (const ScriptExhausted&) {
            return SCRIPT_ENDED;
        }
    }

    const std::vector<WaitRecord>& waits() const { return waits_; }
    // The wait for key `key` of the script; a test failure and an empty record when the
    // program never waited for it.
    const WaitRecord& atKey(std::size_t key) const;
    // The text screen and the graphics screen at that wait; a blank graphics screen and a
    // test failure when the device was closed.
    const TextScreen& textAt(std::size_t key) const { return atKey(key).text; }
    const Framebuffer& graphicsAt(std::size_t key) const;

private:
    static void record(void* self, std::size_t keysRead);
    std::vector<WaitRecord> waits_;
};
