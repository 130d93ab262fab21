// The pages' start of a game played online (?online=ws://HOST:PORT, &join=CODE): with the
// host installed, the connection to the broker within a bound (one that cannot be reached is
// the page's notice in both languages, and nothing starts), then the creator's invitation,
// on the text screen as the programs show it and beside it on the page (the code, the link
// that joins, a copy button and the link's QR code), or the joiner's wait for its seat. Then
// the online game is the process's shared game.
#pragma once

#include "apps/start_options.h"
#include "online/messages.h"

void startPageOnline(const StartOptions& options, OnlineEdition edition);
