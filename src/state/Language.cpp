/*
 * Turns keys into text from two tables held by one shared object. The string table holds one
 * language and is replaced as a whole or extended by a supplement, while the dialogue table is
 * read once and has every language under each line's id. Plain texts come from the first; speaker
 * lines pick the settings' language from the second and then have their marks filled. The time
 * formatters use neither table.
 */
#include "state/Language.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "state/SettingData.h"
#include "state/TextAsset.h"

namespace ovandrel::TextLocalization {
namespace {

constexpr const char* kDialogTable = "Text/dialog";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;
// Spans up to a day and an hour still read in hours.
constexpr int kHoursUpTo = 90000;

// At least two characters, "0" in front; a minus sign stays where the number puts it ("-1" stays "-1").
std::string twoDigits(int value) {
    return fmt::format("{:0>2}", value);
}

}  // namespace

Language::Language() {
    // Without the resource the table stays an empty object, and each line then shows as its id.
    if (std::optional<Json> table = TextAsset::object(kDialogTable)) dialogJSON = *table;
}

Language& Language::instance() {
    static Language language;
    return language;
}

void Language::install(std::string_view text, std::string_view source) {
    std::string reason;
    // The text is parsed before anything is replaced, so a broken table leaves the current
    // language in place.
    std::optional<Json> table = Json::tryParse(text, &reason);
    if (!table || !table->isObject()) {
        logs::error("The string table {} is not a JSON object{}{}", source, reason.empty() ? "" : ": ", reason);
        return;
    }
    instance().txtJSON = *table;
}

void Language::loadFromResources(std::string_view file) {
    const std::optional<std::string> text = TextAsset::text(file);
    if (!text) {
        logs::error("The string table {} is missing", file);
        return;
    }
    install(*text, file);
}

void Language::setLanguage(std::string_view text) {
    install(text, "given");
}

void Language::appendLanguage(std::string_view text) {
    Language& self = instance();
    // A supplement may arrive before any table is loaded; the empty object gives it something to
    // be added to.
    if (self.txtJSON.isNull()) self.txtJSON = Json::object();
    if (!self.txtJSON.AppendParse(text)) logs::warning("A language supplement that is not a JSON object was ignored");
}

std::string Language::lookUp(std::string_view key) {
    const Json& table = instance().txtJSON;
    if (!table.contains(key)) return std::string(key);
    return table[key].asString();
}

std::string Language::text(std::string_view txt) {
    return lookUp(txt);
}

std::string Language::text(const std::vector<std::string>& txt) {
    std::string joined;
    for (const std::string& key : txt) joined += lookUp(key);
    return joined;
}

std::string Language::text(std::initializer_list<std::string_view> txt) {
    std::string joined;
    for (std::string_view key : txt) joined += lookUp(key);
    return joined;
}

std::string Language::lineFor(std::string_view id) {
    const Json line = instance().dialogJSON[id];
    // Read at each call, so a change of language applies to the next line without reloading the
    // table.
    const std::string& code = SystemSettings::SettingData::instance().language;
    if (!line.contains(code)) return std::string(id);
    return line[code].asString();
}

std::string Language::filled(std::string line, std::string_view mark, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // filled again; replacing "NN" by "NNa" would otherwise never end. `mark` must not be empty,
    // since an empty one matches everywhere.
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + value.size())) {
        line.replace(at, mark.size(), value);
    }
    return line;
}

Dialog Language::dialog(std::string_view id, GenericCallback<bool> callback) {
    return Dialog(lineFor(id), std::move(callback));
}

Dialog Language::dialog(std::string_view id, std::string_view NN, GenericCallback<bool> callback) {
    return Dialog(filled(lineFor(id), "NN", NN), std::move(callback));
}

Dialog Language::dialog(std::string_view id, std::string_view NN, std::string_view PP, GenericCallback<bool> callback) {
    return Dialog(filled(filled(lineFor(id), "NN", NN), "PP", PP), std::move(callback));
}

std::string Language::timer(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    // Whole minutes less those already counted as hours: 3725 seconds are 1 hour and 62 - 60 = 2
    // minutes, giving "01:02:05".
    const int minutes = seconds / kSecondsPerMinute - hours * kSecondsPerMinute;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % kSecondsPerMinute);
}

std::string Language::shortTimer(int seconds) {
    // Minutes are not carried into hours: 125 gives "2 : 05" and 3725 gives "62 : 05".
    return fmt::format("{} : {}", seconds / kSecondsPerMinute, twoDigits(seconds % kSecondsPerMinute));
}

std::string Language::duration(int seconds) {
    // English words in every language: the span is never looked up in the tables.
    const auto span = [](int whole, const char* unit, int rest, const char* restUnit) {
        // A rest of zero is dropped, so 120 seconds read "2 min" and not "2 min 0 sec".
        return rest == 0 ? fmt::format("{} {}", whole, unit) : fmt::format("{} {} {} {}", whole, unit, rest, restUnit);
    };
    // A full minute still counts as seconds: 60 gives "60 sec", 61 gives "1 min 1 sec".
    if (seconds <= kSecondsPerMinute) return fmt::format("{} sec", seconds);
    if (seconds < kSecondsPerHour) {
        return span(seconds / kSecondsPerMinute, "min", seconds % kSecondsPerMinute, "sec");
    }
    if (seconds < kHoursUpTo) {
        // 89999 seconds are the longest span here and read "24 hr 59 min"; the seconds left over
        // are dropped.
        return span(seconds / kSecondsPerHour, "hr", seconds / kSecondsPerMinute % kSecondsPerMinute, "min");
    }
    // From 90000 seconds on, which read "1 day 1 hr" (25 hours, of which 24 make the day). Minutes
    // are dropped.
    return span(seconds / kSecondsPerDay, "day", seconds / kSecondsPerHour % kHoursPerDay, "hr");
}

}  // namespace ovandrel::TextLocalization
