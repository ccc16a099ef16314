#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Signal.h"
#include "state/Dialog.h"

namespace ovandrel::TextLocalization {

/// The game's texts: the string table of the current language, which the server's supplement extends, and the
/// speaker's lines in every language side by side. A key or line that is missing shows as itself.
class Language {
public:
    /// Made on first use, with the dialogue table read then; kept for the whole process.
    static Language& instance();

    /// Raised once the player's new language and its supplement are in, so that a text that the game wrote
    /// from keys can be written again; labels that show one key (`LocalizedLabel`) redo themselves.
    static inline Signal<> changed;

    /// Makes the table in the resource `file` ("Text/" and a language code) the string table.
    static void loadFromResources(std::string_view file);
    /// Makes the JSON object in `text` the string table.
    static void setLanguage(std::string_view text);
    /// Adds the members of the JSON object in `text` to the string table, replacing those of the same key.
    static void appendLanguage(std::string_view text);

    static std::string text(std::string_view txt);
    /// Each key translated, joined without anything between.
    static std::string text(const std::vector<std::string>& txt);
    static std::string text(std::initializer_list<std::string_view> txt);

    /// `line` with each `mark` in it replaced by `value`; the tables mark a line's values with "NN" and "PP".
    static std::string filled(std::string line, std::string_view mark, std::string_view value);

    /// The line `id` in the language of the settings at this moment; "NN", then "PP", replaced by the arguments.
    static Dialog dialog(std::string_view id, GenericCallback<bool> callback);
    static Dialog dialog(std::string_view id, std::string_view NN, GenericCallback<bool> callback);
    static Dialog dialog(std::string_view id, std::string_view NN, std::string_view PP, GenericCallback<bool> callback);

    /// "HH:MM:SS", hours unbounded.
    static std::string timer(int seconds);
    /// Minutes, " : ", then two-digit seconds.
    static std::string shortTimer(int seconds);
    /// A short span in English words, whatever the language: "45 sec", "2 min 5 sec", "1 hr 30 min", "2 day 3 hr".
    static std::string duration(int seconds);

    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    Language();

    static std::string lookUp(std::string_view key);
    static std::string lineFor(std::string_view id);
    static void install(std::string_view text, std::string_view source);

    // Null until the first table is loaded.
    Json txtJSON;
    Json dialogJSON = Json::object();
};

}  // namespace ovandrel::TextLocalization
