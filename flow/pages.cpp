// The instructions and credits pages: a cleared screen, the page's lines, one key.
#include "flow/pages.h"

#include <cstddef>
#include <span>

#include "flow/maker.h"
#include "flow/pages_texts.h"
#include "platform/text_console.h"

namespace {

std::span<const PageLine> linesIn(const PageByLanguage& page, Language language) {
    return page[static_cast<std::size_t>(language)];
}

// Each line from the left margin with its own end of line, in the current colour.
void writeLines(std::span<const PageLine> lines, const Edition& edition) {
    for (const PageLine& line : lines) {
        writeText(inEdition(line, edition));
        endLine();
    }
}

}  // namespace

void showInstructions(Language language, const Edition& edition) {
    clearScreen();
    writeTitleLine(inLanguage(INSTRUCTIONS_TITLE, language), language);
    writeLines(linesIn(INSTRUCTIONS, language), edition);
    readKey();  // any key ends the page
}

void showCredits(Language language, const Edition& edition) {
    clearScreen();
    writeLines(linesIn(CREDITS, language), edition);
    readKey();  // any key ends the page
}
