/*
 * Both ways of ending a transfer meet in one step that stores the result.
 */
#include "platform/HttpTransfer.h"

namespace ovandrel {
namespace {

constexpr int kFirstErrorStatus = 400;

}  // namespace

void HttpTransfer::respond(int status, std::string body) {
    finish(status, std::move(body), status >= kFirstErrorStatus ? "HTTP " + std::to_string(status) : "");
}

void HttpTransfer::fail(std::string error) {
    finish(0, {}, std::move(error));
}

void HttpTransfer::finish(int status, std::string body, std::string error) {
    // The first ending wins: a failure reported after a response cannot overwrite it.
    if (done_) return;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
    done_ = true;
}

}  // namespace ovandrel
