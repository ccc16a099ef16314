#pragma once

#include <memory>

#include "platform/HttpTransfer.h"

namespace ovandrel::MorvaneConnection {

/// One slot of the pool of form posts: the request of its current or last use, and whether it is in use.
struct WWWItem {
    std::shared_ptr<const HttpTransfer> www = std::make_shared<HttpTransfer>();
    bool taken = false;
};

}  // namespace ovandrel::MorvaneConnection
