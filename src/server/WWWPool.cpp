/*
 * Lends a fixed set of slots to form posts. The transfer that a caller receives is also its
 * ticket: handing the same pointer back frees the slot, and `available` moves in step with the
 * `taken` flags.
 */
#include "server/WWWPool.h"

#include "server/ServerPlatform.h"

namespace ovandrel::MorvaneConnection {

WWWPool& WWWPool::instance() {
    static WWWPool pool;
    return pool;
}

std::shared_ptr<const HttpTransfer> WWWPool::GetWWW(const std::string& url, const HttpForm& form) {
    for (WWWItem& slot : pool) {
        if (slot.taken) continue;
        slot.taken = true;
        --available;
        // Releasing only clears the flag, so the slot holds its last request until this line
        // replaces it.
        slot.www = platform().http.post(url, form);
        return slot.www;
    }
    return nullptr;
}

std::shared_ptr<const HttpTransfer> WWWPool::GetWWW(const std::string& url) {
    return GetWWW(url, mform);
}

void WWWPool::Release(const std::shared_ptr<const HttpTransfer>& www) {
    for (WWWItem& slot : pool) {
        if (slot.www != www) continue;
        // A second release of the same request must not free a slot twice.
        if (slot.taken) {
            slot.taken = false;
            ++available;
        }
        return;
    }
}

}  // namespace ovandrel::MorvaneConnection
