#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovandrel {

class Random;

/// Farm-wide constants: the layers by which sheep and feed find each other, and the names a new sheep is given.
///
/// A name is drawn in the language of the moment and kept by the sheep for good. Each entry carries the coloured sex
/// sign in the widget mark-up, so name tags show it in blue or pink. The three tables of one sex are parallel: one
/// index is one name in each script.
class SheepFunction {
public:
    static constexpr int SheepLayer = 512;
    static constexpr int feedLayer = 1024;

    static constexpr std::string_view maleSign = "[1030FF]♂[-]";
    static constexpr std::string_view femaleSign = "[FF1493]♀[-]";

    static const std::vector<std::string>& maleName();
    static const std::vector<std::string>& maleNameEn();
    static const std::vector<std::string>& maleNameJp();
    static const std::vector<std::string>& femaleName();
    static const std::vector<std::string>& femaleNameEn();
    static const std::vector<std::string>& femaleNameJp();

    /// The table for a sex (1 a ram, anything else a ewe) in a language: "en", "jp", or Chinese for any other code.
    static const std::vector<std::string>& names(int gender, std::string_view language);

    /// One entry of that table, drawn uniformly.
    static std::string RandomName(int gender, std::string_view language, Random& random);
};

}  // namespace ovandrel
