// A private mosquitto for one test: its own folder, configuration and free port on 127.0.0.1,
// started and stopped by the test (never the system's service), with nothing kept on disk and
// small messages sent at once (set_tcp_nodelay), as a broker for the game should.
#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <string>

class TestBroker {
public:
    // `listener` is the configuration of the one listener after its `listener PORT 127.0.0.1`
    // line (certificates, a password file...); files of the test go into folder().
    explicit TestBroker(std::string listener = "allow_anonymous true\n");
    ~TestBroker();
    TestBroker(const TestBroker&) = delete;
    TestBroker& operator=(const TestBroker&) = delete;

    void start();  // writes the configuration and waits until the port takes connections
    void stop();   // kills the broker and waits for it
    int port() const { return port_; }
    pid_t pid() const { return pid_; }  // the running broker's, for what it uses; -1 while stopped
    const std::string& folder() const { return folder_; }

private:
    std::string listener_;
    std::string folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

// A throw-away CA and a certificate signed by it for `address` (127.0.0.1, or another one to
// make a certificate of another host), made with openssl in `folder`: ca.crt, server.crt and
// server.key; false when openssl failed.
bool makeCertificates(const std::string& folder, const std::string& address = "127.0.0.1");
// The configuration of a TLS listener with the certificates of makeCertificates in `folder`.
std::string tlsListener(const std::string& folder);

// A port of 127.0.0.1 that nothing listens on now.
int freePort();
// The address of `port` on 127.0.0.1 (0: any free port, for bind).
sockaddr_in loopback(int port);
// A socket connected to `port` of 127.0.0.1, or -1 when nothing takes the connection.
int connectToLoopback(int port);
// Whether something listens on `port` of 127.0.0.1.
bool takesConnections(int port);
