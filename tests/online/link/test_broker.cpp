// Starting and stopping the private broker.
#include "tests/online/link/test_broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

// Runs a private mosquitto process for a test and provides the sockets and certificates that go
// with it. The constructor settles the port and the folder, start() writes the configuration there
// and forks the broker, and stop() kills it, which the destructor does too. start() learns that
// the broker is up by connecting to its port.
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The caller owns the returned socket and must close it; after a failed connect it is closed here.
int connectToLoopback(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return s;
    close(s);
    return -1;
}

bool takesConnections(int port) {
    const int s = connectToLoopback(port);
    if (s >= 0) close(s);
    return s >= 0;
}

// Binding to port 0 lets the kernel choose, and getsockname reads the choice back. Closing the
// socket gives the port up, so that the broker can listen on it.
int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// The port is chosen once, so a broker stopped and started again comes back on the same one.
TestBroker::TestBroker(std::string listener) : listener_(std::move(listener)), port_(freePort()) {
    char folder[] = "/tmp/drobbletop-broker-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no folder for the broker");
    folder_ = folder;
}

TestBroker::~TestBroker() {
    // The broker goes first, as it logs into the folder.
    stop();
    std::system(("rm -rf '" + folder_ + "'").c_str());
}

void TestBroker::start() {
    const std::string config = folder_ + "/mosquitto.conf";
    // Started as root, mosquitto would become the user `mosquitto`, who cannot read the test's
    // folder: it stays the user who runs the test.
    // Small messages go out at once (set_tcp_nodelay), as the game wants of a broker: without
    // it one may wait some 40 ms for the device's delayed acknowledgement.
    const passwd* user = getpwuid(getuid());
    // The temporary stream ends with this statement, so the file is complete and closed before the
    // broker reads it.
    std::ofstream(config) << "user " << (user ? user->pw_name : "root") << "\n"
                          << "persistence false\nset_tcp_nodelay true\nlog_dest file " << folder_ << "/mosquitto.log\n"
                          << "listener " << port_ << " 127.0.0.1\n" << listener_;
    pid_ = fork();
    if (pid_ == 0) {
        execlp("mosquitto", "mosquitto", "-c", config.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec failed; _exit skips the exit handlers inherited from the test.
        _exit(127);
    }
    // At most 300 waits of 10 ms, some 3 s. If start() then throws, pid_ stays set and the
    // destructor still ends the process.
    for (int i = 0; i < 300 && !takesConnections(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!takesConnections(port_)) throw std::runtime_error("mosquitto did not start; see " + folder_);
}

void TestBroker::stop() {
    // kill() with pid -1 would signal every process it may, so a stopped broker must return here.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool makeCertificates(const std::string& folder, const std::string& address) {
    const std::string commands =
        "cd '" + folder + "' && "
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=drobbletop-test-ca -keyout ca.key -out ca.crt && "
        "openssl req -newkey rsa:2048 -nodes -subj /CN=" + address + " -keyout server.key -out server.csr && "
        "printf 'subjectAltName=IP:" + address + "\\n' > san.ext && "
        "openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 1 -extfile san.ext -out server.crt";
    // The parentheses make the redirection cover the whole chain, not just its last command.
    return std::system(("(" + commands + ") >/dev/null 2>&1").c_str()) == 0;
}

std::string tlsListener(const std::string& folder) {
    return "allow_anonymous true\ncafile " + folder + "/ca.crt\ncertfile " + folder + "/server.crt\nkeyfile " + folder +
           "/server.key\n";
}
