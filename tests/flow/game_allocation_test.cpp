// Tests that the running program allocates nothing on the heap: whole games of both
// editions under a global operator new that counts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "flow/front_door.h"
#include "platform/keys.h"
#include "platform/scripted/scripted_host.h"
#include "tests/flow/game_test_support.h"


namespace {

bool counting = false;
std::size_t allocations = 0;

void* allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting) ++allocations;
    if (size == 0) size = 1;
    void* memory = alignment == 0 ? std::malloc(size)
                                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (memory == nullptr) throw std::bad_alloc{};
    return memory;
}

// Keeps the compiler from leaving out an allocation whose memory is never looked at.
void keep(const void* memory) { asm volatile("" : : "g"(memory) : "memory"); }

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

TEST(GameAllocation, TheCounterSeesAnAllocation) {
    counting = true;
    const std::string text(100, 'x');
    keep(text.data());
    counting = false;
    EXPECT_GE(allocations, 1u);
    allocations = 0;
}

// Runs the whole program over the script, counting, and expects it to end at the farewell
// after its last key, with the second game a draw, and with nothing allocated.
void expectNoAllocation(const ScriptedHost& host, GameState& state, const Edition& edition) {
    const std::size_t script = host.keysLeft();
    allocations = 0;
    counting = true;
    const int exitCode = exitCodeOf([&] { runProgram(state, edition); });
    counting = false;

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(host.keysRead(), script);
    EXPECT_EQ(state.winner, 0);
    EXPECT_EQ(allocations, 0u);
}

// From the language prompt through two games (equal names, rejected keys, a win, a wrong
// replay answer; long names, a draw) to the farewell.
TEST(GameAllocation, WholeGamesFromTheMenuToTheFarewellAllocateNothing) {
    static GameState state;
    static const Edition edition = textEdition({});
    ScriptedHost host;
    host.reserve(400);
    host.type("e").type("s");
    host.type("Ann\rAnn\r").type("k");                     // the same-name warning
    host.type("1").type("x5").type("1111").type("1k");     // a letter, a full column
    host.press(SpecialKey::Delete);                         // a key without a character
    host.type("2323232");                                   // and on to a win
    host.type("k").type("x").type("y");                     // the result, a wrong answer, yes
    host.type("s").type(std::string(130, 'L')).type("\r").type(std::string(90, 'M')).type("\r");
    host.type(DRAWN_GAME).type("k").type("n").type("k");    // a draw, no, the farewell
    expectNoAllocation(host, state, edition);
}

// The graphics edition: wrong colour keys, a rejected first key that draws the frame again,
// error messages, a win; then new colours, a draw and its banner, a typed "no".
TEST(GameAllocation, WholeGamesOfTheGraphicsEditionAllocateNothing) {
    static GameState state;
    static const Edition edition = graphicsEdition({});
    ScriptedHost host;
    host.reserve(400);
    host.type("e").type("s");
    host.type("0k").type("4").type("4k").type("9");        // no colour, a taken colour
    host.type("Ann\rBen\r");
    host.type("x").type("k").type("11111").type("1k");      // the frame again, a full column
    host.press(SpecialKey::Delete);                          // a key without a character
    host.type("2323232");                                    // player 2 wins in column 2
    host.type("\r").type("maybe\r").type("yes\r");          // the result, a wrong answer, yes
    host.type("s").type("12").type(std::string(130, 'L')).type("\r").type("M\r");
    host.type(DRAWN_GAME).type("\r").type("n\r").type("k");  // a draw, no, the farewell
    expectNoAllocation(host, state, edition);
}

}  // namespace
