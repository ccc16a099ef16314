#pragma once

#include <map>

#include "platform/HttpClient.h"

namespace ovandrel {

/// HTTP and HTTPS through libcurl's multi interface, driven from the frame. Only http and https addresses are
/// followed, redirects included; loopback addresses never go through a proxy.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpTransfer> get(const std::string& url, double timeoutSeconds) override;
    std::shared_ptr<const HttpTransfer> post(const std::string& url, const HttpForm& form,
                                             double timeoutSeconds) override;
    void update() override;
    int running() const override { return static_cast<int>(active_.size()); }

private:
    struct Active;

    std::shared_ptr<const HttpTransfer> start(const std::string& url, const std::string* postBody,
                                              double timeoutSeconds);
    void finish(void* easy, int code);

    void* multi_;
    std::map<void*, std::unique_ptr<Active>> active_;
};

}  // namespace ovandrel
