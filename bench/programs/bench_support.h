// What the benchmarks of the built programs share: finding the programs beside themselves,
// and the game they play.
#pragma once

#include <linux/limits.h>
#include <unistd.h>

#include <string>
#include <string_view>

// The program `name` in the folder of this benchmark's own binary.
inline std::string besideThisProgram(const char* name) {
    std::string self(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) return name;
    self.resize(static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

// 35 coins without a line of four for either player: the last one fills the board.
inline constexpr std::string_view DRAW_GAME = "54446525761321442312726663371315775";
