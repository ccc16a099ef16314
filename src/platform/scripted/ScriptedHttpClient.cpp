/*
 * Records each request with a new transfer that the caller and the record share, so an answer
 * given through the record appears in the transfer the caller holds.
 */
#include "platform/scripted/ScriptedHttpClient.h"

#include <algorithm>

namespace ovandrel {

std::shared_ptr<const HttpTransfer> ScriptedHttpClient::get(const std::string& url, double timeoutSeconds) {
    requests_.push_back({"GET", url, {}, {}, timeoutSeconds, std::make_shared<HttpTransfer>()});
    return requests_.back().transfer;
}

std::shared_ptr<const HttpTransfer> ScriptedHttpClient::post(const std::string& url, const HttpForm& form,
                                                             double timeoutSeconds) {
    requests_.push_back({"POST", url, encodeForm(form), form, timeoutSeconds, std::make_shared<HttpTransfer>()});
    return requests_.back().transfer;
}

int ScriptedHttpClient::running() const {
    // Answered requests stay in the list, so the unfinished ones are counted afresh: three
    // requests with one answered give 2.
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [](auto& r) { return !r.answered(); }));
}

}  // namespace ovandrel
