// The recording host's record of the waits.
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

void RecordingHost::record(void* self, std::size_t keysRead) {
    RecordingHost& recorder = *static_cast<RecordingHost*>(self);
    std::shared_ptr<const Framebuffer> graphics;
    // A copy, since the program goes on drawing after this wait; the pointer stays null while
    // graphics are closed.
    if (graphicsIsOpen()) graphics = std::make_shared<const Framebuffer>(framebuffer());
    const Prompt& prompt = recorder.host.prompt();
    recorder.waits_.push_back({keysRead, textScreen(), std::move(graphics), graphicsState(), recorder.host.presents(),
                               prompt.kind, prompt.owner, {prompt.choices.begin(), prompt.choices.end()}});
    // Runs after the push, so the callback sees this wait in waits() too; its reference lasts only
    // until a later wait regrows the vector.
    if (recorder.alsoAtEveryWait) recorder.alsoAtEveryWait(recorder.waits_.back());
}

const WaitRecord& RecordingHost::atKey(std::size_t key) const {
    // The first match wins if the program waited for the same key twice.
    for (const WaitRecord& wait : waits_)
        if (wait.keysRead == key) return wait;
    ADD_FAILURE() << "the program did not wait for key " << key;
    // Static, so the returned reference outlives the call; ADD_FAILURE does not stop the test.
    static const WaitRecord none{};
    return none;
}

const Framebuffer& RecordingHost::graphicsAt(std::size_t key) const {
    const WaitRecord& wait = atKey(key);
    // A key never waited for also lands below, as the empty record has null graphics: two failures
    // are then reported.
    if (wait.graphics) return *wait.graphics;
    ADD_FAILURE() << "the graphics screen was closed at key " << key;
    static const Framebuffer none{};
    return none;
}
