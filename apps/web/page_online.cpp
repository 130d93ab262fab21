// The pages' start of an online game, over the page's MQTT client.
#include "apps/web/page_online.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include "apps/online/online_game.h"
#include "apps/online/online_seating.h"
#include "apps/page_texts.h"
#include "platform/host.h"
#include "platform/web/web_link.h"

EM_JS(void, pageOnlineRefuse, (const char* german, const char* english, const char* value),
      { drobbletopPage.refuse(german, english, value, 1); });
EM_ASYNC_JS(void, pageOnlineStayStopped, (), { await new Promise(() => {}); });
EM_JS(int, pageOnlineFolder, (char* into, int capacity), { return drobbletopOnline.folder(into, capacity); });
EM_JS(void, pageOnlineInvite, (const char* code), { drobbletopOnlineClient.showInvitation(UTF8ToString(code)); });
EM_JS(void, pageOnlineSeated, (), { drobbletopOnlineClient.hideInvitation(); });

namespace {

Session session;
std::optional<WebLink> webLink;
std::optional<OnlineGame> onlineGame;

PageOnlineProblem problemOf(PageOnlineOpen opened) {
    switch (opened) {
        case PAGE_ONLINE_INSECURE: return PageOnlineProblem::Insecure;
        case PAGE_ONLINE_SCRIPTS_MISSING: return PageOnlineProblem::ScriptsMissing;
        case PAGE_ONLINE_OPENED:
        case PAGE_ONLINE_UNREACHABLE: break;
    }
    return PageOnlineProblem::Unreachable;
}

// Said in both languages, as no language is chosen yet; nothing starts.
[[noreturn]] void refuse(PageOnlineProblem problem, const std::string& address) {
    const RefusalTexts texts = onlineProblemTexts(problem);
    pageOnlineRefuse(texts.german.c_str(), texts.english.c_str(), address.c_str());
    for (;;) pageOnlineStayStopped();
}

// This page's address up to its name, for the page's link on the text screen.
std::string pagesFolder() {
    std::string folder(static_cast<std::size_t>(pageOnlineFolder(nullptr, 0)), '\0');
    pageOnlineFolder(folder.data(), static_cast<int>(folder.size()));
    return folder;
}

}  // namespace

void startPageOnline(const StartOptions& options, OnlineEdition edition) {
    Host& host = currentHost();
    const std::optional<SessionSetup> setup = newSessionSetup(options, edition);
    if (!setup) endProgram(1);  // only a browser without crypto.getRandomValues
    startSession(session, *setup, host.clockMilliseconds());
    const std::string address = brokerAddressText(*options.broker);
    webLink.emplace(address, session);
    showConnecting();
    host.presentNow();
    const PageOnlineOpen opened = webLink->connect(CONNECT_BOUND_MILLISECONDS);
    if (opened != PAGE_ONLINE_OPENED) refuse(problemOf(opened), address);

    const bool creating = !options.join.has_value();
    if (creating) {
        const std::string folder = pagesFolder();
        showInvitation({editionProgram(edition), setup->code, *options.broker, edition, folder, true});
        pageOnlineInvite(writtenCode(setup->code).c_str());
    } else {
        showJoining();
    }
    // Installed at once, so that the host's waits wake for the network.
    onlineGame.emplace(session, *webLink);
    awaitSeats(session, *webLink, *onlineGame, creating);
    if (creating) pageOnlineSeated();
}
