// Where the opening book's values come from. The programs have them linked in
// (opening_book_data.h). The pages' program leaves them out, as they are a third of its bytes
// and only the practice mode asks for them: a page that practises fetches them as a file
// beside it and hands them over before the game starts. Until then the book has no values,
// and the solver answers in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The values the book reads (book_code.h's VALUE_CODE_BITS a position); empty while none
// were handed over.
std::span<const std::uint8_t> bookValueBytes();

// The size of the values, which a file of them must have.
std::size_t bookValueSize();

// Takes `bytes` as the book's values, kept (not copied) for the rest of the run, when they
// are this build's own: of its size and checksum. Otherwise false, and the values stay as
// they were, so that a file of another build or one cut short never gives a wrong hint.
bool takeBookValues(std::span<const std::uint8_t> bytes);
