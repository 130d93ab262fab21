// The pages' choice of opponent, read from the address by the page's side of the host.
#include "apps/web/page_opponent.h"

#include <emscripten.h>

#include <array>
#include <string_view>

#include "computer/random.h"

EM_JS(int, pageReadParameter, (const char* name, char* into, int capacity),
      { return drobbletopPage.readParameter(name, into, capacity); });
EM_JS(void, pageRefuseLevel, (const char* level), { drobbletopPage.refuseLevel(level); });

namespace {

// The longest value read; anything longer is no level's name and no seed.
using Parameter = std::array<char, 64>;

bool readParameter(const char* name, Parameter& value) {
    return pageReadParameter(name, value.data(), static_cast<int>(value.size())) >= 0;
}

}  // namespace

bool readPageOpponent(std::optional<ComputerLevel>& computer) {
    Parameter level{};
    computer.reset();
    if (!readParameter("computer", level)) return true;
    const std::string_view name = level.data();
    computer = name.empty() ? std::optional(DEFAULT_LEVEL) : computerLevelNamed(name);
    if (!computer) {
        pageRefuseLevel(level.data());
        return false;
    }
    Parameter seed{};
    if (!readParameter("seed", seed) || !seedComputerFrom(seed.data())) seedComputerFromEnvironment();
    return true;
}
