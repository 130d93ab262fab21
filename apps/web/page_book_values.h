// The opening book's values in the pages: a file beside them (computer/book_values.h), which
// the page fetches when its address asks for practice and the program reads before the game
// starts, as it reads a font.
#pragma once

// Hands the book the values the page fetched. Without them, or with values of another build,
// the book answers no values and the solver works out the hints in their place: exact all
// the same, slower in the first moves. The page says nothing of it.
void readPageBookValues();
