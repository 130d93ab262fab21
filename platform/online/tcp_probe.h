// Whether anything takes a TCP connection at a host and port: the one way to tell a broker that
// cannot be reached from one whose TLS failed where Paho reports both alike (a certificate of
// another host raises no OpenSSL error for the link to see).
#pragma once

#include <cstdint>
#include <string>

bool tcpAnswers(const std::string& host, std::uint16_t port, int boundMilliseconds);
