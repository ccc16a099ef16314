#pragma once

#include "localserver/RequestTable.h"

namespace ovandrel {

/// What the player receives and reads: "getMail", "updateMail", "checkInObsolete", "QnAquery" (customer service)
/// and "retreiveLeaderboard".
class MailRequests {
public:
    static void addTo(RequestTable& table);
};

}  // namespace ovandrel
