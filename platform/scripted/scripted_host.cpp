// The scripted host: keys from a list, the end thrown to the caller.
#include "platform/scripted/scripted_host.h"

#include "platform/devices.h"
#include "platform/choices.h"

// Plays a prepared list of keys and clicks to the program in place of a user. The builder methods
// append to script_, and each awaitInput takes the one entry at next_ and turns it into queued
// keys, a click by way of typeClick and the current prompt. A pause only advances clock_, without
// any real waiting. A spent script and the program's end both leave as exceptions, for the caller
// to catch.
ScriptedHost::ScriptedHost() {
    resetDevices();
    installHost(*this);
}

ScriptedHost::~ScriptedHost() { uninstallHost(*this); }

ScriptedHost& ScriptedHost::type(std::string_view characters) {
    for (char ch : characters) script_.push_back({KeyPress{static_cast<std::uint8_t>(ch), false}});
    return *this;
}

ScriptedHost& ScriptedHost::press(SpecialKey key) {
    script_.push_back({KeyPress{scanCode(key), true}});
    return *this;
}

ScriptedHost& ScriptedHost::pressAlt(char letter) {
    script_.push_back({KeyPress{altScanCode(letter).value_or(0), true}});
    return *this;
}

ScriptedHost& ScriptedHost::pressRaw(KeyPress key) {
    script_.push_back({key});
    return *this;
}

ScriptedHost& ScriptedHost::click(int x, int y) {
    script_.push_back({KeyPress{}, true, x, y});
    return *this;
}

// Records the new entries as a half-open range of script_: after three entries, "ab" gives {3, 5},
// and a following "c" widens it to {3, 6}.
ScriptedHost& ScriptedHost::typeDuringPause(std::string_view characters) {
    const std::size_t begin = script_.size();
    type(characters);
    // Keys added one after the other for the same pause belong together.
    if (!pauseKeys_.empty() && pauseKeys_.back().second == begin)
        pauseKeys_.back().second = script_.size();
    else
        pauseKeys_.emplace_back(begin, script_.size());
    return *this;
}

void ScriptedHost::reserve(std::size_t count) { script_.reserve(script_.size() + count); }

void ScriptedHost::onWait(WaitHook hook, void* context) {
    hook_ = hook;
    hookContext_ = context;
}

void ScriptedHost::onPause(WaitHook hook, void* context) {
    pauseHook_ = hook;
    pauseHookContext_ = context;
}

void ScriptedHost::onPresentNow(WaitHook hook, void* context) {
    presentNowHook_ = hook;
    presentNowHookContext_ = context;
}

void ScriptedHost::present() { ++presents_; }

void ScriptedHost::presentNow() {
    ++presents_;
    ++presentsNow_;
    if (presentNowHook_ != nullptr) presentNowHook_(presentNowHookContext_, presentsNow_);
}

void ScriptedHost::awaitInput(const Prompt& prompt) {
    prompt_ = &prompt;
    // The hook runs before the end test and before the entry is referenced, so entries it appends
    // still count.
    if (hook_ != nullptr) hook_(hookContext_, next_);
    if (next_ == script_.size()) throw ScriptExhausted{};
    const Entry& entry = script_[next_++];
    if (entry.isClick)
        typeClick(prompt, entry.x, entry.y, queued_);
    else
        queued_.push(entry.key);
}

// What clicks queued and the game has not read is dropped, as a real host drops its queue.
void ScriptedHost::pause(int milliseconds) {
    queued_.clear();
    ++pauses_;
    pausedMilliseconds_ += milliseconds;
    clock_ += milliseconds;
    if (pauseHook_ != nullptr) pauseHook_(pauseHookContext_, pauses_);
    // A range is skipped only when the pause comes with next_ exactly at its start: {3, 6} at 3
    // adds 3 to droppedKeys_ and moves next_ to 6. Reached by awaitInput instead, its entries are
    // read like others.
    for (const auto& [begin, end] : pauseKeys_)
        if (begin == next_) {
            droppedKeys_ += end - begin;
            next_ = end;
            return;
        }
}

void ScriptedHost::finish(int exitCode) { throw ProgramExit{exitCode}; }
