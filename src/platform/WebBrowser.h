#pragma once

#include <string>
#include <string_view>

namespace ovandrel {

/// Web pages opened outside the game, in the player's browser.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    /// Opens an http or https address; anything else is refused with a warning. False when nothing was opened.
    virtual bool open(const std::string& url) = 0;

    /// An http or https address with a host, without spaces or control characters.
    static bool isWebAddress(std::string_view url);
};

}  // namespace ovandrel
