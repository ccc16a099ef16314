#pragma once

#include <vector>

#include "platform/WebBrowser.h"

namespace ovandrel {

/// A browser that remembers the addresses it opened, with the same refusals as the real one.
class ScriptedBrowser final : public WebBrowser {
public:
    bool open(const std::string& url) override;

    std::vector<std::string> opened;
};

}  // namespace ovandrel
