/*
 * Answers what the game asks about the computer: a lasting identifier, a model text and the
 * player's language. The identifier and model are settled once in the constructor, the first from
 * the data files or fresh random bytes, the second from uname. The language is worked out from the
 * environment at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "base/Log.h"
#include "platform/SecureRandom.h"

namespace ovandrel {
namespace {

constexpr std::string_view kIdFile = "device-id";
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kLongestId = 128;

// Old saves are enciphered with the identifier, so a kept one is taken as it is, less a line break an editor added.
std::optional<std::string> usableId(std::optional<std::string> stored) {
    if (!stored) return std::nullopt;
    while (!stored->empty() && std::isspace(static_cast<unsigned char>(stored->back()))) stored->pop_back();
    // isgraph refuses spaces and control characters inside the identifier: "ab12" followed by a
    // line break is kept as "ab12", while "ab 12" is refused and a new one is made.
    const bool printable =
        std::all_of(stored->begin(), stored->end(), [](char c) { return std::isgraph(static_cast<unsigned char>(c)); });
    if (stored->empty() || stored->size() > kLongestId || !printable) return std::nullopt;
    return stored;
}

std::string loadOrMakeId(Files& files) {
    // A stored identifier that is missing or unusable falls through to a new one, which is then
    // written under the same name.
    if (auto stored = usableId(files.read(kIdFile))) return std::move(*stored);
    std::string id = SecureRandom::hex(kIdBytes);
    if (!files.write(kIdFile, id)) logs::warning("The device identifier could not be kept; it serves this run only");
    return id;
}

std::string describeMachine() {
    utsname names{};
    if (::uname(&names) != 0) return "Desktop";
    return std::string("Desktop ") + names.sysname + " " + names.machine;
}

// The first of the variables that the C library consults for messages, as it would.
std::string_view currentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over like one that is not set.
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files) : id_(loadOrMakeId(files)), model_(describeMachine()) {}

std::string DesktopDevice::systemLanguage() const {
    return languageOfLocale(currentLocale());
}

// Cuts off the encoding and the modifier, then turns the rest into a lower-case tag: "zh_TW.UTF-8"
// becomes "zh-tw" and "de_DE@euro" becomes "de-de". "C.UTF-8" is cut to "C" before the comparison,
// so it gives "en" as well.
std::string DesktopDevice::languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    std::string tag;
    for (const char c : locale) tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

}  // namespace ovandrel
