/*
 * Turns JSON settings into a checked `BuildSettings` and keeps those in use for the whole process.
 * `load` reads a file and lays an optional second one over it; the result, like the text given to
 * `parse`, goes through `fromJson`, which reads the values through `Reader` and throws
 * `SettingsError` at the first that breaks its rule. `install` adds settings to a list guarded by
 * a mutex, and `current` returns the newest, loading the default file when the list is empty.
 */
#include "base/BuildSettings.h"

#include <fmt/core.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>

#include "base/Base64.h"
#include "base/Json.h"
#include "base/ResourceFolder.h"

namespace ovandrel {
namespace {

constexpr std::size_t kFixedBytes = 32;
constexpr std::size_t kModulusBytes = 256;
constexpr std::size_t kGameIdDigits = 32;
constexpr std::size_t kLegacyIvChars = 16;
constexpr int kHighestPort = 65535;

// Reads the members of one settings text, naming the file and the member in every complaint.
class Reader {
public:
    // Only a view of `source` is kept, so the name must outlive the reader.
    Reader(Json root, std::string_view source) : root_(std::move(root)), source_(source) {}

    [[noreturn]] void fail(std::string_view path, std::string_view problem) const {
        throw SettingsError(fmt::format("{}: \"{}\" {}", source_, path, problem));
    }

    // Walks a dotted path one name at a time: "server.port" takes the member "server" of the root,
    // then "port" of that. A complaint names the whole path, not just the part that was not found.
    Json member(std::string_view path) const {
        Json value = root_;
        std::string_view rest = path;
        while (!rest.empty()) {
            const auto dot = rest.find('.');
            const std::string_view name = rest.substr(0, dot);
            if (!value.contains(name)) fail(path, "is missing");
            value = value[name];
            rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        }
        return value;
    }

    std::string text(std::string_view path) const {
        const Json value = member(path);
        if (!value.isString()) fail(path, "must be a text");
        return value.asString();
    }

    std::string filledText(std::string_view path) const {
        std::string value = text(path);
        if (value.empty()) fail(path, "must not be empty");
        return value;
    }

    double number(std::string_view path) const {
        const Json value = member(path);
        if (!value.isNumber() || !std::isfinite(value.asDouble())) fail(path, "must be a number");
        return value.asDouble();
    }

    // Decodes only to check the length; what it returns is still the Base64 text, which users of
    // the setting decode for themselves.
    std::string base64(std::string_view path, std::size_t bytes) const {
        std::string value = text(path);
        const std::optional<std::string> decoded = Base64::decode(value);
        if (!decoded || decoded->size() != bytes) fail(path, fmt::format("must be base64 of {} bytes", bytes));
        return value;
    }

    std::string address(std::string_view path) const {
        std::string value = text(path);
        if (!value.starts_with("http://") && !value.starts_with("https://")) {
            fail(path, "must begin with http:// or https://");
        }
        return value;
    }

    std::string page(std::string_view path) const {
        std::string value = text(path);
        if (!value.starts_with('/')) fail(path, "must be a path beginning with /");
        return value;
    }

private:
    Json root_;
    std::string_view source_;
};

bool isGameId(std::string_view id) {
    return id.size() == kGameIdDigits && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw SettingsError(fmt::format("{}: cannot be read", file.string()));
    return text.str();
}

Json parseObject(std::string_view text, std::string_view source) {
    std::string error;
    std::optional<Json> root = Json::tryParse(text, &error);
    if (!root) throw SettingsError(fmt::format("{}: {}", source, error));
    if (!root->isObject()) throw SettingsError(fmt::format("{}: must hold a JSON object", source));
    return *std::move(root);
}

// Members of `overrides` replace those of `base`; inside a group, member by member.
Json merged(const Json& base, const Json& overrides) {
    Json result = base.clone();
    for (const auto& [key, value] : overrides.members()) {
        const Json group = result[key];
        if (group.isObject() && value.isObject()) {
            Json replaced = group.clone();
            for (const auto& [name, member] : value.members()) replaced.set(name, member);
            result.set(key, replaced);
        } else {
            result.set(key, value);
        }
    }
    return result;
}

BuildSettings fromJson(const Json& root, std::string_view source) {
    const Reader read(root, source);
    BuildSettings settings;
    settings.gameID = read.text("gameID");
    if (!isGameId(settings.gameID)) read.fail("gameID", "must be 32 lower-case hexadecimal digits");
    settings.fixedKey = read.base64("fixedKey", kFixedBytes);
    settings.fixedIV = read.base64("fixedIV", kFixedBytes);
    settings.saltBase = read.filledText("saltBase");
    settings.rsaModulus = read.base64("rsaModulus", kModulusBytes);

    settings.legacySave.ivText = read.text("legacySave.ivText");
    if (settings.legacySave.ivText.size() != kLegacyIvChars) read.fail("legacySave.ivText", "must be 16 characters");
    settings.legacySave.passNumber = static_cast<float>(read.number("legacySave.passNumber"));
    settings.legacySave.passScale = static_cast<float>(read.number("legacySave.passScale"));
    // Checked as the product in `float`, since that is what later gets cut to a whole number.
    const float product = settings.legacySave.passNumber * settings.legacySave.passScale;
    // The limit rounds up to 2147483648 as a `float`, so the comparison must be strict. Written as
    // "not less than", it also turns away a product that is infinite or not a number, for which
    // every ordinary comparison would be false.
    if (!(std::fabs(product) < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
        read.fail("legacySave.passNumber", "times passScale must lie within a 32-bit whole number");
    }

    settings.server.host = read.filledText("server.host");
    const double port = read.number("server.port");
    // Checked while still a `double`, before the cast could cut 80.5 down to 80 or meet a value
    // that `int` cannot hold.
    if (port < 1 || port > kHighestPort || port != std::floor(port)) {
        read.fail("server.port", "must be a whole number from 1 to 65535");
    }
    settings.server.port = static_cast<int>(port);

    settings.web.gameBase = read.address("web.gameBase");
    settings.web.publicKeyPage = read.page("web.publicKeyPage");
    settings.web.cloudSavePage = read.page("web.cloudSavePage");
    settings.web.makerBase = read.address("web.makerBase");
    settings.web.versionCheckPage = read.page("web.versionCheckPage");
    settings.web.downloadPage = read.page("web.downloadPage");

    // Unlike the host or the salt base, these keys may be empty, but they must be present.
    settings.ads.androidKey = read.text("ads.androidKey");
    settings.ads.iosKey = read.text("ads.iosKey");
    return settings;
}

// A deque leaves references to its elements valid when one is added at the end; a vector could
// move them all.
struct Installed {
    std::mutex mutex;
    // Earlier settings are kept, so that a reference handed out never dangles.
    std::deque<BuildSettings> settings;
};

Installed& installed() {
    // Never deleted, so that settings can still be read while static objects are destroyed at
    // exit.
    static auto* const instance = new Installed;
    return *instance;
}

}  // namespace

BuildSettings BuildSettings::parse(std::string_view text, std::string_view source) {
    return fromJson(parseObject(text, source), source);
}

BuildSettings BuildSettings::load(const std::filesystem::path& file, const std::filesystem::path& overrides) {
    const std::string source = file.string();
    Json root = parseObject(readFile(file), source);
    if (overrides.empty()) return fromJson(root, source);
    const std::string overrideSource = overrides.string();
    // Merged before anything is checked, so the second file needs to hold only what it changes,
    // while the outcome must meet every rule. As a bad value may come from either file, complaints
    // then name both.
    root = merged(root, parseObject(readFile(overrides), overrideSource));
    return fromJson(root, fmt::format("{} with {}", source, overrideSource));
}

std::filesystem::path BuildSettings::defaultFile() {
    return resourceFolder() / "Config" / "settings.json";
}

const BuildSettings& BuildSettings::current() {
    Installed& state = installed();
    const std::lock_guard lock(state.mutex);
    // Loading happens under the lock, so threads that come first together read the file once. The
    // mutex is not recursive: nothing that `load` calls may come back to `current` or `install`.
    // If loading throws, the list stays empty and the next call tries again.
    if (state.settings.empty()) state.settings.push_back(load(defaultFile()));
    return state.settings.back();
}

// The newest settings win from the next `current()` on; a reference taken earlier goes on showing
// the older ones.
void BuildSettings::install(BuildSettings settings) {
    Installed& state = installed();
    const std::lock_guard lock(state.mutex);
    state.settings.push_back(std::move(settings));
}

}  // namespace ovandrel
