/*
 * Runs httplib's server on a thread of its own: start returns once it is running, and the
 * destructor stops it and joins the thread.
 */
#include "platform/LoopbackHttpServer.h"

#include <stdexcept>

namespace ovandrel::testing {

void LoopbackHttpServer::start() {
    // Bound before the thread starts, so url has its port as soon as start returns.
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port for the test server");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    server.stop();
    // Without a call to start there is no thread to join.
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace ovandrel::testing
