// The keys a host has translated and the game has not read yet, oldest first.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/host.h"

template <std::size_t Capacity>
class BasicKeyQueue {
public:
    // As on the PC: a key that finds the queue full is dropped, as the keyboard buffer did.
    void push(KeyPress key) {
        if (count_ == keys_.size()) return;
        keys_[(first_ + count_) % keys_.size()] = key;
        ++count_;
    }

    // Moves every key of `from` behind these, as far as they fit.
    template <std::size_t Other>
    void take(BasicKeyQueue<Other>& from) {
        while (auto key = from.pop()) push(*key);
    }

    std::optional<KeyPress> pop() {
        if (count_ == 0) return std::nullopt;
        KeyPress key = keys_[first_];
        first_ = (first_ + 1) % keys_.size();
        --count_;
        return key;
    }

    void clear() { first_ = count_ = 0; }
    std::size_t size() const { return count_; }

private:
    std::array<KeyPress, Capacity> keys_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

// What a key press, a click or a button gives goes through one of these.
using KeyQueue = BasicKeyQueue<64>;
