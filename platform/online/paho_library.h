// Eclipse Paho's asynchronous C client, loaded when the first link is made instead of linked
// into the programs: a program at one keyboard then maps none of it, and a link to an mqtt://
// or ws:// broker loads the variant without TLS, so that only mqtts:// and wss:// map OpenSSL
// (1.7 MiB of resident memory in a program that never goes online, 0.3 MiB more once a plain
// link has connected). The dynamic linker cannot put off loading a library of its own
// accord, so the few functions the link calls are looked up here by hand.
#pragma once

#include <MQTTAsync.h>

struct PahoLibrary {
    decltype(&MQTTAsync_createWithOptions) createWithOptions;
    decltype(&MQTTAsync_setCallbacks) setCallbacks;
    decltype(&MQTTAsync_connect) connect;
    decltype(&MQTTAsync_subscribe) subscribe;
    decltype(&MQTTAsync_sendMessage) sendMessage;
    decltype(&MQTTAsync_disconnect) disconnect;
    decltype(&MQTTAsync_isComplete) isComplete;
    decltype(&MQTTAsync_destroy) destroy;
    decltype(&MQTTAsync_freeMessage) freeMessage;
    decltype(&MQTTAsync_free) free;
};

// The variant with TLS or the one without, loaded and initialized on the first call (from
// any thread) and kept for the rest of the process; none when it cannot be loaded.
const PahoLibrary* pahoLibrary(bool tls);
