// The pages' start options: the address's query, read by the page's side of the host, judged
// by the start options' parser, and a refusal said in both languages, since the game's
// language is not chosen yet.
#include "apps/web/page_start.h"

#include <emscripten.h>

#include <string>

#include "apps/page_texts.h"

EM_JS(int, pageReadQuery, (char* into, int capacity), { return drobbletopPage.readQuery(into, capacity); });
EM_JS(void, pageRefuseStart, (const char* german, const char* english, const char* value),
      { drobbletopPage.refuse(german, english, value, 2); });
EM_JS(int, pageShowsGraphics, (), { return document.documentElement.dataset.edition === 'graphics' ? 1 : 0; });

namespace {

// What was refused, in each language, with the refused parameter as the address has it
// where "%s" stands.
void refuse(const StartParse& parse) {
    const RefusalTexts texts = refusalTexts(parse.problem);
    const std::string value(parse.refused);
    pageRefuseStart(texts.german.c_str(), texts.english.c_str(), value.c_str());
}

}  // namespace

bool readPageStart(StartOptions& options) {
    // The buffer is sized to the address, so that parameters that are not the game's, however
    // long, are left alone. Read once, before the game begins.
    std::string query(static_cast<std::size_t>(pageReadQuery(nullptr, 0)), '\0');
    pageReadQuery(query.data(), static_cast<int>(query.size()));
    const StartParse parse = parsePageQuery(query);
    if (parse.request != StartRequest::Play) {
        refuse(parse);
        return false;
    }
    options = parse.options;
    return true;
}

EditionKind readPageEdition() { return pageShowsGraphics() != 0 ? EditionKind::Graphics : EditionKind::Text; }
