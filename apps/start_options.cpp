// The one parser of start options: the words of the command line and of the pages' address,
// the levels' names from their table, and the seed rule.
#include "apps/start_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "computer/random.h"

namespace {

// What an option or parameter sets, whatever its spelling.
enum class OptionKind : std::uint8_t { Computer, ComputerFirst, Seed, Online, Join, Moves, Practice };

// How one option is spelt, as an argument (with its dashes) and as the address's parameter,
// and what a value it cannot take is.
struct OptionWord {
    OptionKind kind;
    std::string_view argument;  // empty: no argument (the seed comes from the environment)
    std::string_view parameter;
    StartProblem badValue;
};
constexpr std::array<OptionWord, 7> OPTION_WORDS = {{
    {OptionKind::Computer, "--computer", "computer", StartProblem::UnknownLevel},
    {OptionKind::ComputerFirst, "--computer-first", "computer-first", StartProblem::UnknownOption},
    {OptionKind::Seed, "", "seed", StartProblem::BadSeed},
    {OptionKind::Online, "--online", "online", StartProblem::BadBroker},
    {OptionKind::Join, "--join", "join", StartProblem::BadCode},
    {OptionKind::Moves, "--moves", "moves", StartProblem::BadMoves},
    {OptionKind::Practice, "--practice", "practice", StartProblem::UnknownOption},
}};

constexpr const OptionWord& wordOf(OptionKind kind) { return OPTION_WORDS[static_cast<std::size_t>(kind)]; }

// The options seen so far, to refuse one given twice.
struct Seen {
    std::array<bool, OPTION_WORDS.size()> kinds{};
    bool firstTime(OptionKind kind) {
        bool& seen = kinds[static_cast<std::size_t>(kind)];
        const bool first = !seen;
        seen = true;
        return first;
    }
};

StartParse refusal(StartProblem problem, std::string_view refused) {
    StartParse parse;
    parse.request = StartRequest::Refused;
    parse.problem = problem;
    parse.refused = refused;
    return parse;
}

// One option with its value, if it has one ("=" given), into `parse`; false when refused.
// `shown` is what a refusal names.
bool takeOption(OptionKind kind, std::optional<std::string_view> value, std::string_view shown, Seen& seen,
                StartParse& parse) {
    if (!seen.firstTime(kind)) {
        parse = refusal(StartProblem::Repeated, shown);
        return false;
    }
    StartOptions& options = parse.options;
    bool taken = false;
    switch (kind) {
        case OptionKind::Computer:
            options.computer = value ? computerLevelNamed(*value) : &defaultComputerLevel();
            taken = options.computer != nullptr;
            break;
        case OptionKind::ComputerFirst:
            options.computerFirst = true;
            taken = !value;
            break;
        case OptionKind::Seed:
            options.seed = value ? seedOf(*value) : std::nullopt;
            taken = options.seed.has_value();
            break;
        case OptionKind::Online:
            options.broker = value ? parseBrokerAddress(*value) : std::nullopt;
            taken = options.broker.has_value();
            break;
        case OptionKind::Join:
            options.join = value ? parseGameCode(*value) : std::nullopt;
            taken = options.join.has_value();
            break;
        case OptionKind::Moves:
            taken = value && positionOfMoves(*value).problem == MovesProblem::None;
            if (taken) options.moves.emplace().assign(*value);
            break;
        case OptionKind::Practice:
            options.practice = true;
            taken = !value;
            break;
    }
    if (!taken) parse = refusal(wordOf(kind).badValue, shown);
    return taken;
}

// The computer starting without a level asks for the default one. An online game is two
// people's, and a game is joined through a broker. `shown` names what a refusal refuses.
StartParse completed(StartParse parse, std::string_view onlineShown, std::string_view joinShown) {
    StartOptions& options = parse.options;
    if (options.computerFirst && options.computer == nullptr) options.computer = &defaultComputerLevel();
    if (options.broker && options.computer != nullptr) return refusal(StartProblem::OnlineWithComputer, onlineShown);
    // Both devices play every coin as it falls: neither takes one back or starts from others.
    if (options.broker && (options.practice || options.moves)) return refusal(StartProblem::OnlineWithPractice, onlineShown);
    if (options.join && !options.broker) return refusal(StartProblem::JoinWithoutOnline, joinShown);
    return parse;
}

// A name with "=" and a value, or a name alone.
struct Split {
    std::string_view name;
    std::optional<std::string_view> value;
};
Split splitAtEquals(std::string_view word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// The address's values are percent-encoded. A value too long for the buffer is longer than
// any name or seed, and is taken as none.
struct Decoded {
    std::array<char, 256> chars{};
    std::size_t length = 0;
    bool tooLong = false;
    std::string_view view() const { return {chars.data(), length}; }
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%41" is "A" and "+" a blank; a "%" without two hex digits stays as it is.
Decoded percentDecoded(std::string_view text) {
    Decoded decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (decoded.length == decoded.chars.size()) {
            decoded.tooLong = true;
            break;
        }
        char c = text[i];
        if (c == '+') {
            c = ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            c = static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        }
        decoded.chars[decoded.length++] = c;
    }
    return decoded;
}

}  // namespace

std::optional<std::uint64_t> seedOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

StartParse parseCommandLine(int count, const char* const* arguments, const StartEnvironment& environment) {
    StartParse parse;
    if (count == 1 && std::string_view(arguments[0]) == "--help") parse.request = StartRequest::Help;
    if (count == 1 && std::string_view(arguments[0]) == "--version") parse.request = StartRequest::Version;
    if (parse.request != StartRequest::Play) return parse;
    Seen seen;
    std::string_view onlineShown, joinShown;
    for (int i = 0; i < count; ++i) {
        const std::string_view argument = arguments[i];
        Split split = splitAtEquals(argument);
        const OptionWord* word = nullptr;
        for (const OptionWord& candidate : OPTION_WORDS)
            if (!candidate.argument.empty() && candidate.argument == split.name) word = &candidate;
        if (word == nullptr) return refusal(StartProblem::UnknownOption, argument);
        if (word->kind == OptionKind::Online) {
            onlineShown = argument;
            if (!split.value && environment.broker != nullptr) split.value = environment.broker;
        }
        if (word->kind == OptionKind::Join) joinShown = argument;
        if (!takeOption(word->kind, split.value, argument, seen, parse)) return parse;
    }
    const char* seed = environment.seed;
    if (seed != nullptr && !takeOption(OptionKind::Seed, std::string_view(seed), seed, seen, parse)) return parse;
    return completed(parse, onlineShown, joinShown);
}

StartParse parsePageQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    StartParse parse;
    Seen seen;
    std::string_view onlineShown, joinShown;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const Split split = splitAtEquals(parameter);
        const Decoded name = percentDecoded(split.name);
        for (const OptionWord& word : OPTION_WORDS) {
            if (name.tooLong || word.parameter != name.view()) continue;
            const Decoded value = percentDecoded(split.value.value_or(""));
            if (value.tooLong) return refusal(word.badValue, parameter);
            const std::optional<std::string_view> given = split.value ? std::optional(value.view()) : std::nullopt;
            if (!takeOption(word.kind, given, parameter, seen, parse)) return parse;
            if (word.kind == OptionKind::Online) onlineShown = parameter;
            if (word.kind == OptionKind::Join) joinShown = parameter;
        }
    }
    if (parse.options.broker && !pageMayUse(parse.options.broker->scheme))
        return refusal(StartProblem::PageNeedsWebSocket, onlineShown);
    return completed(parse, onlineShown, joinShown);
}

void seedComputerFor(const StartOptions& options) {
    if (options.seed)
        seedComputer(*options.seed);
    else
        seedComputerFromClock();
}
