// Loading a variant of the library with dlopen and finding its functions.
#include "platform/online/paho_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>

namespace {

template <class Function>
bool find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// A function of the library, found by its name: the field's with the prefix MQTTAsync_.
#define PAHO_FUNCTION(field) find(handle, "MQTTAsync_" #field, library.field)

std::optional<PahoLibrary> load(const char* file) {
    // Local: the two variants export the same names, and a process may load both (a test
    // of plain and TLS links). Never closed, as the library's threads may outlive a link.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    PahoLibrary library{};
    decltype(&MQTTAsync_global_init) globalInit = nullptr;
    decltype(&MQTTAsync_setTraceLevel) setTraceLevel = nullptr;
    const bool found = find(handle, "MQTTAsync_global_init", globalInit) &&
                       find(handle, "MQTTAsync_setTraceLevel", setTraceLevel) && PAHO_FUNCTION(createWithOptions) &&
                       PAHO_FUNCTION(setCallbacks) && PAHO_FUNCTION(connect) && PAHO_FUNCTION(subscribe) &&
                       PAHO_FUNCTION(sendMessage) && PAHO_FUNCTION(disconnect) && PAHO_FUNCTION(isComplete) && PAHO_FUNCTION(destroy) &&
                       PAHO_FUNCTION(freeMessage) && PAHO_FUNCTION(free);
    if (!found) return std::nullopt;
    // OpenSSL 3 initializes itself when first used; the library's own initialization of it
    // loads all of its error strings, 1.5 MiB of resident memory for texts the game never shows.
    MQTTAsync_init_options options = MQTTAsync_init_options_initializer;
    options.do_openssl_init = 0;
    globalInit(&options);
    // By default the library notes every call of its own functions in a ring of 400 entries
    // of some 300 bytes, a trace the game never reads: 0.1 MiB of memory once it has come
    // round, and a lock and a copy per call. Errors only, unless its variable asks for the
    // trace (MQTT_C_CLIENT_TRACE=ON or a file, with MQTT_C_CLIENT_TRACE_LEVEL=PROTOCOL...).
    if (std::getenv("MQTT_C_CLIENT_TRACE") == nullptr) setTraceLevel(MQTTASYNC_TRACE_ERROR);
    return library;
}

#undef PAHO_FUNCTION

const PahoLibrary* loaded(const std::optional<PahoLibrary>& library) { return library ? &*library : nullptr; }

}  // namespace

// Each variant in a static of its own, so that asking for one never loads the other.
const PahoLibrary* pahoLibrary(bool tls) {
    if (tls) {
        static const std::optional<PahoLibrary> secure = load(PAHO_TLS_LIBRARY);
        return loaded(secure);
    }
    static const std::optional<PahoLibrary> plain = load(PAHO_PLAIN_LIBRARY);
    return loaded(plain);
}
