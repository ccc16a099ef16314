#include "platform/desktop/DesktopDevice.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/Log.h"
#include "platform/SecureRandom.h"

namespace ovandrel {
namespace {

constexpr std::string_view kIdFile = "device-id";
constexpr std::size_t kIdBytes = 16;

bool wellFormedId(std::string_view id) {
    return id.size() == kIdBytes * 2 &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string loadOrMakeId(Files& files) {
    if (const auto stored = files.read(kIdFile); stored && wellFormedId(*stored)) return *stored;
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
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files) : id_(loadOrMakeId(files)), model_(describeMachine()) {}

std::string DesktopDevice::systemLanguage() const {
    return languageOfLocale(currentLocale());
}

std::string DesktopDevice::languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    std::string tag;
    for (const char c : locale) tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

}  // namespace ovandrel
