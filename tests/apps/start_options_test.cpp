// The start options: the programs' arguments and seed, the pages' address, and the one seed
// rule both follow; every level of the table by its name, and every refusal with what it names.
#include "apps/start_options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

const ComputerLevel* levelNamed(std::string_view name) { return computerLevelNamed(name); }
const ComputerLevel* const TWO_PLAYERS = nullptr;
const ComputerLevel* const DEFAULT = &defaultComputerLevel();

StartParse parseArguments(std::vector<const char*> arguments, const char* seed = nullptr, const char* broker = nullptr) {
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), {seed, broker});
}

struct Taken {
    const char* what;
    std::vector<const char*> arguments;
    const char* query;  // the same start on a page
    const ComputerLevel* computer;
    bool computerFirst;
};

TEST(StartOptions, TheArgumentsAndTheAddressAskForTheSameGames) {
    const Taken cases[] = {
        {"nothing", {}, "", TWO_PLAYERS, false},
        {"the computer alone", {"--computer"}, "?computer", DEFAULT, false},
        {"the computer first alone", {"--computer-first"}, "?computer-first", DEFAULT, true},
        {"a level and first", {"--computer=easy", "--computer-first"}, "?computer=easy&computer-first",
         levelNamed("easy"), true},
        {"first, then a level", {"--computer-first", "--computer=perfect"}, "?computer-first&computer=perfect",
         levelNamed("perfect"), true},
    };
    for (const Taken& c : cases) {
        SCOPED_TRACE(c.what);
        for (const StartParse& parse : {parseArguments(c.arguments), parsePageQuery(c.query)}) {
            EXPECT_EQ(parse.request, StartRequest::Play);
            EXPECT_EQ(parse.options.computer, c.computer);
            EXPECT_EQ(parse.options.computerFirst, c.computerFirst);
            EXPECT_EQ(parse.options.seed, std::nullopt);
        }
    }
}

TEST(StartOptions, EveryLevelOfTheTableIsTakenByItsName) {
    for (const ComputerLevel& level : COMPUTER_LEVELS) {
        const std::string argument = "--computer=" + std::string(level.name);
        EXPECT_EQ(parseArguments({argument.c_str()}).options.computer, &level);
        EXPECT_EQ(parsePageQuery("computer=" + std::string(level.name)).options.computer, &level);
    }
}

struct Refused {
    std::vector<const char*> arguments;
    StartProblem problem;
    std::string_view refused;
};

TEST(StartOptions, ArgumentsThatAreNoOptionAreRefusedAndNamed) {
    const Refused cases[] = {
        {{"--helpx"}, StartProblem::UnknownOption, "--helpx"},
        {{"-h"}, StartProblem::UnknownOption, "-h"},
        {{""}, StartProblem::UnknownOption, ""},
        {{"--help", "--version"}, StartProblem::UnknownOption, "--help"},
        {{"--computer", "--help"}, StartProblem::UnknownOption, "--help"},
        {{"--version", "extra"}, StartProblem::UnknownOption, "--version"},
        {{"--computer=hard"}, StartProblem::UnknownLevel, "--computer=hard"},
        {{"--computer="}, StartProblem::UnknownLevel, "--computer="},
        {{"--computer=Good"}, StartProblem::UnknownLevel, "--computer=Good"},
        {{"--computer=good=good"}, StartProblem::UnknownLevel, "--computer=good=good"},
        {{"--computer:easy"}, StartProblem::UnknownOption, "--computer:easy"},
        {{"--computerx"}, StartProblem::UnknownOption, "--computerx"},
        {{"--computer", "easy"}, StartProblem::UnknownOption, "easy"},
        {{"-computer"}, StartProblem::UnknownOption, "-computer"},
        {{"--computer-first=yes"}, StartProblem::UnknownOption, "--computer-first=yes"},
        {{"--computer-firstx"}, StartProblem::UnknownOption, "--computer-firstx"},
        {{"--computer", "--computer=easy"}, StartProblem::Repeated, "--computer=easy"},
        {{"--computer-first", "--computer-first"}, StartProblem::Repeated, "--computer-first"},
    };
    for (const Refused& c : cases) {
        std::string all;
        for (const char* argument : c.arguments) all += std::string("'") + argument + "' ";
        SCOPED_TRACE(all);
        const StartParse parse = parseArguments(c.arguments);
        EXPECT_EQ(parse.request, StartRequest::Refused);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
    }
}

TEST(StartOptions, HelpAndVersionStandAlone) {
    EXPECT_EQ(parseArguments({"--help"}).request, StartRequest::Help);
    EXPECT_EQ(parseArguments({"--version"}).request, StartRequest::Version);
    // Even with a seed that would be refused: asking for help never fails.
    EXPECT_EQ(parseArguments({"--help"}, "abc").request, StartRequest::Help);
    EXPECT_EQ(parseArguments({"--help", "--help"}).request, StartRequest::Refused);
}

// The one rule for a seed, whether it comes from the environment or from the address.
TEST(StartOptions, ASeedIsDecimalDigitsOfTheWhole64BitRangeAndNothingElse) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"16", 16},
        {"0016", 16},
        {"4294967296", 4294967296ull},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" 16", std::nullopt},
        {"16 ", std::nullopt},
        {"+16", std::nullopt},
        {"-1", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"1e3", std::nullopt},
        {"１６", std::nullopt},  // full-width digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(seedOf(c.text), c.seed);
        const StartParse fromEnvironment = parseArguments({"--computer"}, c.text);
        const StartParse fromAddress = parsePageQuery(std::string("?computer&seed=") + c.text);
        for (const StartParse& parse : {fromEnvironment, fromAddress}) {
            EXPECT_EQ(parse.request, c.seed ? StartRequest::Play : StartRequest::Refused);
            EXPECT_EQ(parse.options.seed, c.seed);
            EXPECT_EQ(parse.problem, c.seed ? StartProblem::None : StartProblem::BadSeed);
        }
    }
}

// A seed that breaks the rule is refused even in a game of two, which does not use it: the
// variable is set for this game, and is wrong.
TEST(StartOptions, ABadSeedIsRefusedInAGameOfTwoToo) {
    EXPECT_EQ(parseArguments({}, "abc").problem, StartProblem::BadSeed);
    EXPECT_EQ(parseArguments({}, "abc").refused, "abc");
    EXPECT_EQ(parsePageQuery("seed=abc").problem, StartProblem::BadSeed);
    EXPECT_EQ(parseArguments({}, "7").options.seed, 7u);
    EXPECT_EQ(parseArguments({}, "7").options.computer, TWO_PLAYERS);
}

struct QueryCase {
    const char* query;
    StartProblem problem;
    std::string_view refused;  // the whole parameter as the address has it, still encoded
};

TEST(StartOptions, TheAddressIsDecodedBeforeTheSameRulesJudgeIt) {
    EXPECT_EQ(parsePageQuery("?computer=%65asy").options.computer, levelNamed("easy"));
    EXPECT_EQ(parsePageQuery("?%63omputer=easy").options.computer, levelNamed("easy"));
    EXPECT_EQ(parsePageQuery("?computer&seed=%31%36").options.seed, 16u);
    const QueryCase refused[] = {
        {"?computer=", StartProblem::UnknownLevel, "computer="},
        {"?computer=hard", StartProblem::UnknownLevel, "computer=hard"},
        {"?computer=easy%00junk", StartProblem::UnknownLevel, "computer=easy%00junk"},
        {"?computer=easy+", StartProblem::UnknownLevel, "computer=easy+"},
        {"?computer=%zz", StartProblem::UnknownLevel, "computer=%zz"},
        {"?computer&seed=16%00x", StartProblem::BadSeed, "seed=16%00x"},
        {"?computer&seed=+16", StartProblem::BadSeed, "seed=+16"},
        {"?computer&seed", StartProblem::BadSeed, "seed"},
        {"?computer&seed=", StartProblem::BadSeed, "seed="},
        {"?computer-first=1", StartProblem::UnknownOption, "computer-first=1"},
        {"?computer-first=yes", StartProblem::UnknownOption, "computer-first=yes"},
        {"?computer-first=", StartProblem::UnknownOption, "computer-first="},
        {"?seed=1&seed=2", StartProblem::Repeated, "seed=2"},
        {"?computer=easy&computer=good", StartProblem::Repeated, "computer=good"},
        {"?computer&computer", StartProblem::Repeated, "computer"},
        {"?seed=1&seed=1", StartProblem::Repeated, "seed=1"},
    };
    for (const QueryCase& c : refused) {
        SCOPED_TRACE(c.query);
        const StartParse parse = parsePageQuery(c.query);
        EXPECT_EQ(parse.request, StartRequest::Refused);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
    }
}

TEST(StartOptions, AnAddressKeepsParametersThatAreNotTheGamesAndAValueTooLongIsNoneOfItsWords) {
    const StartParse tracked = parsePageQuery("?utm_source=news&computer=good&&fbclid=x%zz");
    EXPECT_EQ(tracked.request, StartRequest::Play);
    EXPECT_EQ(tracked.options.computer, levelNamed("good"));
    // Leading zeros make a seed as long as one likes: longer than the decoder's buffer it is
    // refused, never taken cut short.
    const std::string zeros(300, '0');
    EXPECT_EQ(parsePageQuery("?computer&seed=" + zeros + "1").problem, StartProblem::BadSeed);
    EXPECT_EQ(parsePageQuery("?computer=" + std::string(100, 'e')).problem, StartProblem::UnknownLevel);
    EXPECT_EQ(parsePageQuery("?" + std::string(100, 'c') + "=x").request, StartRequest::Play);
    // However long the others are: a long tracking parameter, or one of 520 letters.
    const StartParse campaign = parsePageQuery("?utm_campaign=" + std::string(2000, 'u') + "&computer=easy");
    EXPECT_EQ(campaign.request, StartRequest::Play);
    EXPECT_EQ(campaign.options.computer, levelNamed("easy"));
    EXPECT_EQ(parsePageQuery("?x=" + std::string(520, 'x')).request, StartRequest::Play);
}

}  // namespace

namespace {

// Online: the broker from the argument or the environment, a code to join, and what cannot go
// together; the pages' WebSocket alone.
TEST(StartOptions, OnlineTakesABrokerAndACodeAndRefusesTheComputer) {
    const struct {
        const char* what;
        std::vector<const char*> arguments;
        const char* brokerVariable;
        StartProblem problem;
        const char* refused;
    } cases[] = {
        {"a broker", {"--online=mqtt://127.0.0.1:1883"}, nullptr, StartProblem::None, ""},
        {"the variable's broker", {"--online"}, "mqtts://broker.example:8883", StartProblem::None, ""},
        {"the argument before the variable", {"--online=ws://a.example"}, "garbage", StartProblem::None, ""},
        {"joining", {"--online=wss://a.example/mqtt", "--join=k7qm x2d9 trh4 bnw3"}, nullptr, StartProblem::None, ""},
        {"no broker at all", {"--online"}, nullptr, StartProblem::BadBroker, "--online"},
        {"a password in the address", {"--online=mqtt://ann:secret@a.example"}, nullptr, StartProblem::BadBroker,
         "--online=mqtt://ann:secret@a.example"},
        {"another scheme", {"--online=http://a.example"}, nullptr, StartProblem::BadBroker, "--online=http://a.example"},
        {"a malformed code", {"--online=mqtt://a.example", "--join=K7QM-X2D9-TRH4-BNW0"}, nullptr, StartProblem::BadCode,
         "--join=K7QM-X2D9-TRH4-BNW0"},
        {"a code alone", {"--join=K7QM-X2D9-TRH4-BNW3"}, nullptr, StartProblem::JoinWithoutOnline,
         "--join=K7QM-X2D9-TRH4-BNW3"},
        {"against the computer", {"--online=mqtt://a.example", "--computer"}, nullptr, StartProblem::OnlineWithComputer,
         "--online=mqtt://a.example"},
        {"the computer first", {"--computer-first", "--online"}, "mqtt://a.example", StartProblem::OnlineWithComputer,
         "--online"},
        {"practice", {"--practice", "--online=mqtt://a.example"}, nullptr, StartProblem::OnlineWithPractice,
         "--online=mqtt://a.example"},
        {"coins to start from", {"--online", "--moves=44"}, "mqtt://a.example", StartProblem::OnlineWithPractice,
         "--online"},
        {"twice", {"--online=mqtt://a.example", "--online=mqtt://b.example"}, nullptr, StartProblem::Repeated,
         "--online=mqtt://b.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StartParse parse = parseArguments(c.arguments, nullptr, c.brokerVariable);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
        if (c.problem == StartProblem::None) {
            EXPECT_TRUE(parse.options.broker.has_value());
        }
    }
    const StartParse joined = parseArguments({"--online=wss://a.example/mqtt", "--join=k7qm-x2d9-trh4-bnw3"});
    ASSERT_TRUE(joined.options.join.has_value());
    EXPECT_EQ(joined.options.join->compact(), "K7QMX2D9TRH4BNW3");
    EXPECT_EQ(joined.options.broker->path, "/mqtt");
}

TEST(StartOptions, APageTakesAWebSocketBrokerOnly) {
    const struct {
        const char* query;
        StartProblem problem;
        const char* refused;
    } cases[] = {
        {"?online=ws%3A%2F%2F127.0.0.1%3A9001", StartProblem::None, ""},
        {"?online=wss://broker.example/mqtt&join=K7QM-X2D9-TRH4-BNW3", StartProblem::None, ""},
        {"?online=mqtt://127.0.0.1:1883", StartProblem::PageNeedsWebSocket, "online=mqtt://127.0.0.1:1883"},
        {"?online", StartProblem::BadBroker, "online"},
        {"?join=K7QM-X2D9-TRH4-BNW3", StartProblem::JoinWithoutOnline, "join=K7QM-X2D9-TRH4-BNW3"},
        {"?online=ws://a.example&computer", StartProblem::OnlineWithComputer, "online=ws://a.example"},
        {"?practice&online=ws://a.example", StartProblem::OnlineWithPractice, "online=ws://a.example"},
        {"?online=ws://a.example&moves=4", StartProblem::OnlineWithPractice, "online=ws://a.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const StartParse parse = parsePageQuery(c.query);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
    }
}

// A game to start from and the practice mode, by the same rules on the command line and in
// the address. The moves' own rules are the move strings' (tests/rules/move_string_test.cpp);
// here, that the parser takes what they take, refuses what they refuse, and names it.
struct PracticeCase {
    std::vector<const char*> arguments;
    const char* query;
    std::optional<std::string_view> moves;
    bool practice;
};

TEST(StartOptions, MovesAndPracticeAreTakenFromTheArgumentsAndTheAddressAlike) {
    const PracticeCase cases[] = {
        {{"--moves=4453"}, "?moves=4453", "4453", false},
        {{"--practice"}, "?practice", std::nullopt, true},
        {{"--practice", "--moves=4"}, "?practice&moves=4", "4", true},
        {{"--computer=perfect", "--moves=44", "--practice"}, "?computer=perfect&moves=44&practice", "44", true},
        {{"--moves=7463366374735741664574352522111212"}, "?moves=7463366374735741664574352522111212",
         "7463366374735741664574352522111212", false},
    };
    for (const PracticeCase& c : cases) {
        SCOPED_TRACE(c.query);
        for (const StartParse& parse : {parseArguments(c.arguments), parsePageQuery(c.query)}) {
            EXPECT_EQ(parse.request, StartRequest::Play);
            ASSERT_EQ(parse.options.moves.has_value(), c.moves.has_value());
            if (c.moves) {
                EXPECT_EQ(parse.options.moves->view(), *c.moves);
            }
            EXPECT_EQ(parse.options.practice, c.practice);
        }
    }
    EXPECT_EQ(parsePageQuery("?moves=%34%345").options.moves->view(), "445");
    EXPECT_EQ(parseArguments({"--moves=4"}).options.computer, TWO_PLAYERS);
}

TEST(StartOptions, MovesThatGiveNoGameToGoOnWithAndAPracticeWithAValueAreRefused) {
    const std::string tooMany = "--moves=7463366374735741664574352522111212" "5";
    const Refused arguments[] = {
        {{"--moves"}, StartProblem::BadMoves, "--moves"},
        {{"--moves="}, StartProblem::BadMoves, "--moves="},
        {{"--moves=44a"}, StartProblem::BadMoves, "--moves=44a"},
        {{"--moves=4 4"}, StartProblem::BadMoves, "--moves=4 4"},
        {{"--moves=0"}, StartProblem::BadMoves, "--moves=0"},
        {{"--moves=111111"}, StartProblem::BadMoves, "--moves=111111"},
        {{"--moves=1212121"}, StartProblem::BadMoves, "--moves=1212121"},
        {{tooMany.c_str()}, StartProblem::BadMoves, tooMany},
        {{"--moves=4", "--moves=4"}, StartProblem::Repeated, "--moves=4"},
        {{"--movesx=4"}, StartProblem::UnknownOption, "--movesx=4"},
        {{"--moves", "4"}, StartProblem::BadMoves, "--moves"},
        {{"--practice=yes"}, StartProblem::UnknownOption, "--practice=yes"},
        {{"--practice", "--practice"}, StartProblem::Repeated, "--practice"},
    };
    for (const Refused& c : arguments) {
        SCOPED_TRACE(c.refused);
        const StartParse parse = parseArguments(c.arguments);
        EXPECT_EQ(parse.request, StartRequest::Refused);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
    }
    const QueryCase queries[] = {
        {"?moves", StartProblem::BadMoves, "moves"},
        {"?moves=", StartProblem::BadMoves, "moves="},
        {"?moves=4+4", StartProblem::BadMoves, "moves=4+4"},
        {"?moves=44%00", StartProblem::BadMoves, "moves=44%00"},
        {"?moves=1212121", StartProblem::BadMoves, "moves=1212121"},
        {"?moves=4&moves=5", StartProblem::Repeated, "moves=5"},
        {"?practice=1", StartProblem::UnknownOption, "practice=1"},
        {"?practice&practice", StartProblem::Repeated, "practice"},
    };
    for (const QueryCase& c : queries) {
        SCOPED_TRACE(c.query);
        const StartParse parse = parsePageQuery(c.query);
        EXPECT_EQ(parse.request, StartRequest::Refused);
        EXPECT_EQ(parse.problem, c.problem);
        EXPECT_EQ(parse.refused, c.refused);
    }
    // Longer than any game, and than the decoder's buffer: refused, never cut short.
    EXPECT_EQ(parsePageQuery("?moves=" + std::string(70, '4')).problem, StartProblem::BadMoves);
    EXPECT_EQ(parsePageQuery("?moves=" + std::string(300, '4')).problem, StartProblem::BadMoves);
}

}  // namespace
