#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpTransfer.h"

namespace ovandrel {

/// The fields of a form post, in the order in which they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// Plain HTTP requests that run in the background of the frame: a request starts at once, `update` moves every
/// request on without waiting, and the caller looks at its transfer once a frame until it is done.
class HttpClient {
public:
    static constexpr double kDefaultTimeout = 30;

    virtual ~HttpClient() = default;

    virtual std::shared_ptr<const HttpTransfer> get(const std::string& url,
                                                    double timeoutSeconds = kDefaultTimeout) = 0;
    /// Posts the fields URL-encoded, as "application/x-www-form-urlencoded".
    virtual std::shared_ptr<const HttpTransfer> post(const std::string& url, const HttpForm& form,
                                                     double timeoutSeconds = kDefaultTimeout) = 0;

    /// Called once a frame; never blocks.
    virtual void update() = 0;
    /// How many requests are still running.
    virtual int running() const = 0;

    /// The body of a form post: names and values percent-encoded, joined by "=" and "&".
    static std::string encodeForm(const HttpForm& form);
};

}  // namespace ovandrel
