/*
 * Gathers the results of the benchmarks and prints them as a table. Benchmarks leave raw values
 * under keys with note() and noteText(); atMost(), atLeast() and floor() turn numbers into rows of
 * finished text with a verdict, and print() lays the rows out in the order they were added.
 * Samples reduces a series of timings to the numbers that are noted.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ovandrel::bench {
namespace {

constexpr int kWhatWidth = 58;
constexpr int kFigureWidth = 16;

// Fewer decimals for larger values: 250 gives "250", 16.67 gives "16.7", 2.5 gives "2.50" and
// 0.1234 gives "0.123".
std::string figure(double value, const std::string& unit) {
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    return fmt::format("{:.{}f} {}", value, decimals, unit);
}

}  // namespace

Figures& Figures::instance() {
    static Figures figures;
    return figures;
}

void Figures::atMost(const std::string& what, double measured, double bar, const std::string& unit) {
    rows_.push_back({what, figure(measured, unit), "<= " + figure(bar, unit),
                     measured <= bar ? Row::Verdict::ok : Row::Verdict::miss});
}

void Figures::atLeast(const std::string& what, double measured, double bar, const std::string& unit) {
    rows_.push_back({what, figure(measured, unit), ">= " + figure(bar, unit),
                     measured >= bar ? Row::Verdict::ok : Row::Verdict::miss});
}

void Figures::floor(const std::string& what, double measured, const std::string& unit) {
    rows_.push_back({what, figure(measured, unit), "", Row::Verdict::floor});
}

std::optional<double> Figures::noted(const std::string& key) const {
    const auto found = notes_.find(key);
    if (found == notes_.end()) return std::nullopt;
    return found->second;
}

std::string Figures::notedText(const std::string& key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string() : found->second;
}

bool Figures::print() const {
    std::printf("\n%-*s %*s %*s  %s\n", kWhatWidth, "figure", kFigureWidth, "measured", kFigureWidth, "bar", "verdict");
    // The 11 is the four spaces between the columns and the seven letters of "verdict".
    std::printf("%s\n", std::string(kWhatWidth + 2 * kFigureWidth + 11, '-').c_str());
    bool kept = true;
    for (const Row& row : rows_) {
        const char* verdict = row.verdict == Row::Verdict::ok     ? "ok"
                              : row.verdict == Row::Verdict::miss ? "MISS"
                                                                  : "floor";
        // Only a miss changes the result; floors do not, and an empty table counts as kept.
        if (row.verdict == Row::Verdict::miss) kept = false;
        std::printf("%-*s %*s %*s  %s\n", kWhatWidth, row.what.c_str(), kFigureWidth, row.measured.c_str(),
                    kFigureWidth, row.bar.c_str(), verdict);
    }
    std::fflush(stdout);
    return kept;
}

// Takes the nearest rank without interpolating: for five samples and a share of 0.5, 2.5 rounds up
// to 3, which is index 2, the middle one. Of four samples the median is the second. It sorts the
// samples in place, so the order in which they were added is lost.
double Samples::percentile(double share) {
    if (values_.empty()) return 0;
    std::sort(values_.begin(), values_.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values_.size()))) - 1;
    return values_[std::min(index, values_.size() - 1)];
}

double Samples::highest() {
    return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

double Samples::shareWithin(double limit) const {
    // An empty series gives 0 instead of the NaN that 0 / 0 would yield.
    if (values_.empty()) return 0;
    const auto within = std::count_if(values_.begin(), values_.end(), [limit](double each) { return each <= limit; });
    return static_cast<double>(within) / static_cast<double>(values_.size());
}

}  // namespace ovandrel::bench
