// The protocol's messages: each kind's exact text both ways, and every way a payload is
// refused or recognised as another version.
#include "online/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text form of the protocol's messages against literal payloads. Small builders make
// one message of each kind, which is encoded, compared with its text, decoded again and compared
// with the original. The other tests feed the decoder texts it must refuse, texts of another
// version, and names and payloads at their size limits. The two ids use every hex digit, in rising
// and falling order, so a swapped or dropped digit shows.
constexpr DeviceId ANN = 0x0123456789abcdefULL;
constexpr DeviceId BEN = 0xfedcba9876543210ULL;

// Gives each field a value other than its empty one, so that a field lost or put in the wrong
// place changes the text.
Message stateMessage() {
    Message m;
    m.kind = MessageKind::State;
    m.state.edition = OnlineEdition::Graphics;
    m.state.device = ANN;
    m.state.epoch = 3;
    m.state.have = 42;
    m.state.ready = 2;
    m.state.admitted = BEN;
    m.state.record.names[0].assign("Ann");
    m.state.record.names[1].assign("B\x94n");  // ö in code page 850
    m.state.record.colours = {4, 9};
    m.state.record.moves.assign("4435");
    m.state.record.result = GameResult::Player2Won;
    return m;
}
// The text of stateMessage(). Names travel as the hex of their bytes, so "Ann" becomes 416e6e and
// the byte 0x94 stays 94; the final 2 is Player2Won.
const char* const STATE_TEXT = "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 416e6e 42946e 4 9 4435 2";

Message presenceMessage(PresenceKind kind) {
    Message m;
    m.kind = MessageKind::Presence;
    // 4294967295 is the largest 32-bit number; the next one up is among the refused payloads
    // below.
    m.presence = {kind, BEN, 4294967295u};
    return m;
}

Message keyMessage(std::uint8_t code, bool extended) {
    Message m;
    m.kind = MessageKind::Key;
    // The small value 0xff shows that the third field is padded to 16 hex digits, while the
    // sequence number 7 is written in plain decimal.
    m.key = {ANN, 7, 0x00000000000000ffULL, {code, extended}};
    return m;
}

std::string encoded(const Message& m) {
    Payload payload;
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; a failure is
    // recorded and the caller still compares the text.
    EXPECT_TRUE(encodeMessage(m, payload));
    return std::string(payload.view());
}

// Compares the part of the message its kind uses.
void expectSame(const Message& a, const Message& b) {
    // When the kinds differ, this leaves the helper before parts that were never filled in are
    // compared. It does not end the calling test.
    ASSERT_EQ(a.kind, b.kind);
    switch (a.kind) {
        case MessageKind::State: EXPECT_EQ(a.state, b.state); break;
        case MessageKind::Presence: EXPECT_EQ(a.presence, b.presence); break;
        case MessageKind::Key: EXPECT_EQ(a.key, b.key); break;
    }
}

// Both directions are held against the same literal, so an encoder and a decoder that share a
// mistake cannot pass by agreeing with each other.
TEST(Messages, EachKindHasItsOneTextBothWays) {
    Message fresh = stateMessage();
    // Resets only the state and leaves the kind. An absent admitted device, empty names, no moves
    // and an open result are then each written as "-", while the numbers and colours stay 0.
    fresh.state = {};
    fresh.state.device = BEN;
    const struct {
        Message message;
        const char* text;
    } cases[] = {
        {stateMessage(), STATE_TEXT},
        {fresh, "DT1 state t fedcba9876543210 0 0 0 - - - 0 0 - -"},
        {presenceMessage(PresenceKind::On), "DT1 on fedcba9876543210 4294967295"},
        {presenceMessage(PresenceKind::Lost), "DT1 lost fedcba9876543210 4294967295"},
        {presenceMessage(PresenceKind::Left), "DT1 left fedcba9876543210 4294967295"},
        {keyMessage('4', false), "DT1 key 0123456789abcdef 7 00000000000000ff 52 c"},
        {keyMessage(0x48, true), "DT1 key 0123456789abcdef 7 00000000000000ff 72 s"},  // the up arrow's scan code
        {keyMessage(0, false), "DT1 key 0123456789abcdef 7 00000000000000ff 0 c"},
        {keyMessage(255, false), "DT1 key 0123456789abcdef 7 00000000000000ff 255 c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encoded(c.message), c.text);
        // A new message for each case, so that nothing decoded earlier can hide a field the
        // decoder left unset.
        Message decoded;
        ASSERT_EQ(decodeMessage(c.text, decoded), Decoding::Decoded);
        expectSame(decoded, c.message);
    }
}

// Many of these texts differ from a valid one in a single detail, so each pins one rule. Being
// strict about blanks, leading zeros and hex case keeps one text for each message. Moves are
// checked as a game too: the columns run from 1 to 7, and a sixth coin in one column is refused.
TEST(Messages, MalformedPayloadsAreRefused) {
    for (const char* text : {
             "", " ", "DT1", "DT1 ", "DT", "dt1 on fedcba9876543210 1", "DT01 on fedcba9876543210 1",
             "DT0 on fedcba9876543210 1", "DTx on fedcba9876543210 1", "XX1 on fedcba9876543210 1",
             "DT1 hello fedcba9876543210 1",               // an unknown kind
             "DT1 on fedcba9876543210",                    // a field short
             "DT1 on fedcba9876543210 1 1",                // a field more
             "DT1 on fedcba9876543210 1 ",                 // a blank at the end
             "DT1  on fedcba9876543210 1",                 // two blanks
             " DT1 on fedcba9876543210 1",
             "DT1 on FEDCBA9876543210 1",                  // upper-case hex
             "DT1 on fedcba987654321 1",                   // 15 hex digits
             "DT1 on fedcba98765432100 1",                 // 17
             "DT1 on fedcba987654321g 1",
             "DT1 on fedcba9876543210 01",                 // a leading zero
             "DT1 on fedcba9876543210 +1",
             "DT1 on fedcba9876543210 -1",
             "DT1 on fedcba9876543210 4294967296",         // beyond 32 bits
             "DT1 on fedcba9876543210 99999999999999999999999",
             "DT1 on fedcba9876543210\t1",
             "DT1 key 0123456789abcdef 0 00000000000000ff 52 c",    // sequence 0
             "DT1 key 0123456789abcdef 7 00000000000000ff 256 c",   // beyond a byte
             "DT1 key 0123456789abcdef 7 00000000000000ff 52 x",
             "DT1 key 0123456789abcdef 7 00000000000000ff 52",
             "DT1 key 0123456789abcdef 7 ff 52 c",
             "DT1 state x 0123456789abcdef 3 42 2 fedcba9876543210 416e6e 42946e 4 9 4435 2",  // edition
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 416e6 42946e 4 9 4435 2",  // odd hex
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 416E6E 42946e 4 9 4435 2",
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 1b 4 9 4435 2",       // Escape in a name
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 7f 4 9 4435 2",
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 16 9 4435 2",      // colour 16
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 4 9 4485 2",       // column 8
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 4 9 4405 2",       // column 0
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 4 9 444444 2",     // six in a column
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 4 9 4435 x",       // result
             "DT1 state g 0123456789abcdef 3 42 2 fedcba9876543210 41 42 4 9 4435",
             "DT1 state g 0123456789abcdef 3 42 2 none 41 42 4 9 4435 2",
         }) {
        SCOPED_TRACE(text);
        Message m;
        EXPECT_EQ(decodeMessage(text, m), Decoding::Refused);
    }
}

// The version number alone decides, whatever follows it or even when nothing does. It is read
// whole: DT10 and DT17 are other versions, not version 1 with something after it. DT0, DT01 and
// DTx in the list above are refused instead, as they are no proper version numbers.
TEST(Messages, AnotherVersionIsToldApartFromGarbage) {
    for (const char* text : {"DT2", "DT2 state g whatever comes next", "DT17 hello", "DT10 key"}) {
        SCOPED_TRACE(text);
        Message m;
        EXPECT_EQ(decodeMessage(text, m), Decoding::AnotherVersion);
    }
}

TEST(Messages, NamesUpTo255BytesAndPayloadsUpTo1KiB) {
    // Two hex digits make a byte, so 510 digits are 255 bytes.
    const std::string hex255(510, 'a');  // 255 bytes of ª
    const std::string head = "DT1 state t 0123456789abcdef 1 0 1 - ";
    Message m;
    // The whole text has 557 characters, so the refusal two lines on, with one more byte, comes
    // from the name's length and not from the payload's.
    ASSERT_EQ(decodeMessage(head + hex255 + " - 0 0 - -", m), Decoding::Decoded);
    EXPECT_EQ(m.state.record.names[0].length, 255u);
    EXPECT_EQ(decodeMessage(head + hex255 + "aa - 0 0 - -", m), Decoding::Refused);

    // Longer than 1 KiB: refused before anything is read, whatever it would be.
    const std::string newer = "DT2 " + std::string(MAX_MESSAGE - 4, 'x');
    // The four characters of "DT2 " and the filling make exactly MAX_MESSAGE, which is still read;
    // one more character turns the answer from another version into a refusal.
    EXPECT_EQ(decodeMessage(newer, m), Decoding::AnotherVersion);
    EXPECT_EQ(decodeMessage(newer + "x", m), Decoding::Refused);

    // Two names of 255 bytes do not fit; a name of 126 (the console's line) beside another does.
    Message both = stateMessage();
    both.state.record.names[0].assign(std::string(255, 'a'));
    both.state.record.names[1].assign(std::string(255, 'b'));
    Payload payload;
    // The names alone take 1020 hex digits and the rest of this state 65 characters, 1085 in all.
    // With 126 bytes each it is 504 and 65, or 569, which fits.
    EXPECT_FALSE(encodeMessage(both, payload));
    both.state.record.names[0].assign(std::string(126, 'a'));
    both.state.record.names[1].assign(std::string(126, 'b'));
    EXPECT_TRUE(encodeMessage(both, payload));
}

}  // namespace
