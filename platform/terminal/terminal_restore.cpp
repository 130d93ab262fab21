// Joining terminfo strings into one restore sequence.
#include "platform/terminal/terminal_restore.h"

#include <string_view>

namespace {

// Copies the text before each "$<...>" and goes on after its ">": "ab$<5>cd" gives "ab", then
// "cd".
void appendWithoutPadding(std::string& out, std::string_view capability) {
    while (!capability.empty()) {
        std::size_t padding = capability.find("$<");
        std::size_t end = padding == std::string_view::npos ? std::string_view::npos
                                                            : capability.find('>', padding);
        // Without "$<", or with one that no ">" closes, the whole rest is copied as it stands.
        if (end == std::string_view::npos) {
            out += capability;
            return;
        }
        out += capability.substr(0, padding);
        capability.remove_prefix(end + 1);
    }
}

}  // namespace

bool isAbsentCapability(const char* capability) {
    return capability == nullptr || capability == reinterpret_cast<const char*>(-1);
}

std::string restoreSequence(std::initializer_list<const char*> capabilities) {
    std::string out;
    // The test comes first: making a string_view of null or (char*)-1 would read memory that is no
    // string.
    for (const char* capability : capabilities)
        if (!isAbsentCapability(capability)) appendWithoutPadding(out, capability);
    return out;
}
