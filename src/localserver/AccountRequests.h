#pragma once

#include "localserver/RequestTable.h"

namespace ovandrel {

/// Opening a session and what belongs to the account itself: "qlogin" (a new account, quick login with the
/// device check, recovery with the password, Facebook and Google), "updateFB", "updateG", "language", "rename"
/// and "serverTime".
class AccountRequests {
public:
    static void addTo(RequestTable& table);
};

}  // namespace ovandrel
