#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace ovandrel::testing {

/// A real HTTP server on a free loopback port, for the length of a test. Routes are added to `server` before
/// `start`.
class LoopbackHttpServer {
public:
    ~LoopbackHttpServer();

    void start();
    std::string url(const std::string& path) const;

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ovandrel::testing
