#pragma once

#include "platform/WebBrowser.h"

namespace ovandrel {

/// The desktop's own browser, reached through the desktop's opener program. The address is handed to it as one
/// argument; no shell ever reads it.
class SystemBrowser final : public WebBrowser {
public:
    explicit SystemBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    bool open(const std::string& url) override;

private:
    std::string opener_;
};

}  // namespace ovandrel
