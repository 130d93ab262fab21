// Sends the link's small messages at once. Paho's C client leaves Nagle's algorithm on for its
// sockets and offers no way to reach them; with the peer's delayed acknowledgements that holds
// a key back by 30-40 ms, so the link turns it off on the process's sockets to the broker.
#pragma once

#include <cstdint>

// Sets TCP_NODELAY on every TCP socket of this process connected to `port`.
void sendAtOnceToPort(std::uint16_t port);
