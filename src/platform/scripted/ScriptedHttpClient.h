#pragma once

#include <vector>

#include "platform/HttpClient.h"

namespace ovandrel {

/// An HTTP client that sends nothing: it records each request, and the test answers it.
class ScriptedHttpClient final : public HttpClient {
public:
    struct Request {
        std::string method;
        std::string url;
        /// The encoded form of a post; empty for a get.
        std::string body;
        HttpForm form;
        double timeoutSeconds = 0;
        std::shared_ptr<HttpTransfer> transfer;

        bool answered() const { return transfer->done(); }
        void answer(std::string responseBody, int status = 200) const {
            transfer->respond(status, std::move(responseBody));
        }
        void fail(std::string error) const { transfer->fail(std::move(error)); }
    };

    std::shared_ptr<const HttpTransfer> get(const std::string& url, double timeoutSeconds) override;
    std::shared_ptr<const HttpTransfer> post(const std::string& url, const HttpForm& form,
                                             double timeoutSeconds) override;
    void update() override {}
    int running() const override;

    /// Every request so far, oldest first.
    const std::vector<Request>& requests() const { return requests_; }
    /// The latest request; the test must know that there is one.
    const Request& last() const { return requests_.back(); }

private:
    std::vector<Request> requests_;
};

}  // namespace ovandrel
