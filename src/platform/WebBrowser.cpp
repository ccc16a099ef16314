/*
 * Decides whether a text may count as a web address, by its characters, its scheme and the start
 * of its host.
 */
#include "platform/WebBrowser.h"

#include <algorithm>
#include <cctype>

namespace ovandrel {
namespace {

bool startsWithScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               // Only the address is lowered, so `scheme` must be given in lower case.
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool WebBrowser::isWebAddress(std::string_view url) {
    const bool unprintable = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
    if (unprintable) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!startsWithScheme(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        return !rest.empty() && rest.front() != '/';
    }
    return false;
}

}  // namespace ovandrel
