#pragma once

#include <string>

namespace ovandrel {

/// One HTTP request as its caller sees it: running until `done`, then an error or a status and a body.
class HttpTransfer {
public:
    bool done() const { return done_; }
    /// Empty on success; otherwise what failed, such as a time-out, a refused connection or "HTTP 404".
    const std::string& error() const { return error_; }
    /// The response's status code; 0 when no response arrived.
    int status() const { return status_; }
    const std::string& body() const { return body_; }

    /// Ends the transfer with the server's response; a status of 400 or more also counts as an error. The client
    /// that runs the transfer ends it once, by this or by `fail`.
    void respond(int status, std::string body);
    /// Ends the transfer without a response.
    void fail(std::string error);

private:
    void finish(int status, std::string body, std::string error);

    bool done_ = false;
    int status_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace ovandrel
