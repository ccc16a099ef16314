/*
 * Works out the folders from environment variables and the desktop's user-dirs.dirs file, and
 * falls back to places under the home folder. It only builds paths: nothing here creates a folder
 * or checks that one exists.
 */
#include "platform/desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace ovandrel {
namespace {

constexpr const char* kGameFolder = "ovandrel";

std::filesystem::path home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

std::filesystem::path fromEnvironment(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    // Relative values are invalid by the convention and are ignored.
    if (value && *value == '/') return value;
    return fallback;
}

// user-dirs.dirs holds lines such as XDG_PICTURES_DIR="$HOME/Pictures".
std::filesystem::path fromUserDirs(const std::string& key) {
    const std::filesystem::path config = fromEnvironment("XDG_CONFIG_HOME", home() / ".config");
    std::ifstream file(config / "user-dirs.dirs");
    const std::string prefix = key + "=\"";
    // If the file cannot be opened, the first read fails and the empty path below tells the caller
    // that nothing was found.
    for (std::string line; std::getline(file, line);) {
        // The prefix itself ends in a quote, so a line that holds nothing more would pass the last
        // test; the size test demands a separate closing quote and keeps the length below from
        // wrapping under zero.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        const std::string homeMark = "$HOME";
        // With /home/player as home, "$HOME/Pictures" becomes "/home/player/Pictures".
        if (value.rfind(homeMark, 0) == 0) return home().string() + value.substr(homeMark.size());
        // An empty or relative value is passed over, and a later line with the same key may still
        // answer.
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

std::filesystem::path UserFolders::gameData() {
    return fromEnvironment("XDG_DATA_HOME", home() / ".local" / "share") / kGameFolder;
}

std::filesystem::path UserFolders::pictures() {
    std::filesystem::path named = fromUserDirs("XDG_PICTURES_DIR");
    // A pictures folder set to the home folder itself means the user has none.
    if (!named.empty() && named != home()) return named;
    return home() / "Pictures";
}

}  // namespace ovandrel
