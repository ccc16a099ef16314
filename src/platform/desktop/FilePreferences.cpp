/*
 * Keeps preferences as escaped text lines and stores them through AtomicFile. At start, load reads
 * and decodes the file, and its result fills the base class along with the flags that steer later
 * saves. A file that fails either step is renamed out of the way; if even that fails, writable_
 * stays false and store refuses for the whole run. Saves go through encode, the counterpart of
 * decode, so a change to the line format has to be made in both.
 */
#include "platform/desktop/FilePreferences.h"

#include <fmt/core.h>

#include <optional>

#include "base/Log.h"
#include "platform/desktop/AtomicFile.h"

namespace ovandrel {
namespace {

// One entry a line: the key, a tab and the value, with backslash, tab and line breaks escaped.
constexpr std::string_view kHeader = "ovandrel preferences 1\n";

// After this, a raw tab or line break in the file can only be a separator. A value of a, tab, b is
// written as the four characters a\tb.
void escapeInto(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash with nothing after it, or with an unknown letter, makes the whole text
        // invalid instead of being guessed at.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string encode(const Preferences::Entries& entries) {
    std::string out(kHeader);
    for (const auto& [key, value] : entries) {
        escapeInto(out, key);
        out += '\t';
        escapeInto(out, value);
        out += '\n';
    }
    return out;
}

// All or nothing: a wrong header, a last line without its line break, a line without a tab or a
// bad escape refuses the whole file, so no half-read set of preferences is taken for the real one.
// The header alone is valid and gives no entries.
std::optional<Preferences::Entries> decode(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    text.remove_prefix(kHeader.size());
    Preferences::Entries entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        if (!key || !value) return std::nullopt;
        // When a key appears twice, the later line wins.
        entries.insert_or_assign(std::move(*key), std::move(*value));
    }
    return entries;
}

// Adds the time to the full file name, as in "preferences.unreadable-" and the stamp. If that name
// is taken, "-2", "-3" and so on follow until one is free, so an earlier damaged file is not
// replaced.
std::filesystem::path freeAsideName(const std::filesystem::path& file, const DeviceClock& clock) {
    const std::string stamp = clock.localNow().format("yyyyMMdd-HHmmss");
    std::filesystem::path aside = file;
    aside += ".unreadable-" + stamp;
    for (int copy = 2; std::filesystem::exists(aside); ++copy) {
        aside = file;
        aside += fmt::format(".unreadable-{}-{}", stamp, copy);
    }
    return aside;
}

}  // namespace

// Delegates so that one call of load can supply both the base class and the members. The path is
// passed as a copy, not moved, because load needs it in the same expression.
FilePreferences::FilePreferences(std::filesystem::path file, const DeviceClock& clock)
    : FilePreferences(file, load(file, clock)) {}

FilePreferences::FilePreferences(std::filesystem::path file, Loaded loaded)
    : Preferences(std::move(loaded.entries)),
      file_(std::move(file)),
      setAside_(std::move(loaded.setAside)),
      writable_(loaded.writable) {}

FilePreferences::~FilePreferences() {
    // Has to happen here: once the base destructor runs, a virtual call to store no longer reaches
    // this class.
    flush();
}

FilePreferences::Loaded FilePreferences::load(const std::filesystem::path& file, const DeviceClock& clock) {
    std::error_code missing;
    // symlink_status looks at the link itself, so a link whose target is gone counts as present;
    // reading it fails and it is set aside. With no file at all, the defaults give empty, writable
    // preferences.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return {};
    std::string error;
    const std::optional<std::string> text = AtomicFile::read(file, error);
    if (text) {
        if (auto entries = decode(*text)) return {std::move(*entries)};
        error = "cannot understand " + file.string();
    }
    const std::filesystem::path aside = freeAsideName(file, clock);
    std::error_code moved;
    std::filesystem::rename(file, aside, moved);
    if (moved) {
        // What cannot be moved out of the way must not be written over either.
        logs::warning("Preferences: {}; it cannot be set aside ({}), so changes will not be kept", error,
                      moved.message());
        return {.writable = false};
    }
    logs::warning("Preferences: {}; it was moved to {} and the game starts afresh", error, aside.string());
    return {.setAside = aside};
}

bool FilePreferences::store(const Entries& entries) {
    if (!writable_) return false;
    const std::string error = AtomicFile::write(file_, encode(entries));
    if (!error.empty()) {
        // A full disk fails every frame; one line says it.
        if (!failing_) logs::warning("Preferences not saved: {}", error);
        // failing_ remembers the last outcome, so a run of failures logs one warning and the next
        // success logs one line.
        failing_ = true;
        return false;
    }
    if (failing_) logs::info("Preferences saved again");
    failing_ = false;
    return true;
}

}  // namespace ovandrel
