#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ovandrel::bench {

/// The measured figures of a run, each beside its bar, printed as one table at the end.
class Figures {
public:
    /// One measured figure and whether it keeps to its bar. A floor is a figure of the machine itself, which
    /// has no bar.
    struct Row {
        std::string what;
        std::string measured;
        std::string bar;
        enum class Verdict { ok, miss, floor } verdict;
    };

    static Figures& instance();

    /// A figure that must stay at or below `bar`, printed with `unit`.
    void atMost(const std::string& what, double measured, double bar, const std::string& unit);
    /// A figure that must stay at or above `bar`.
    void atLeast(const std::string& what, double measured, double bar, const std::string& unit);
    /// A figure of the machine, for comparison.
    void floor(const std::string& what, double measured, const std::string& unit);
    void add(Row row) { rows_.push_back(std::move(row)); }

    /// Keeps a measured value under `key` until the table is made.
    void note(const std::string& key, double value) { notes_[key] = value; }
    /// The value kept under `key`, if the benchmark that measures it ran.
    std::optional<double> noted(const std::string& key) const;
    void noteText(const std::string& key, std::string text) { texts_[key] = std::move(text); }
    std::string notedText(const std::string& key) const;

    /// Prints the table; true when every bar was kept.
    bool print() const;

private:
    std::vector<Row> rows_;
    std::map<std::string, double> notes_;
    std::map<std::string, std::string> texts_;
};

/// Sorted samples, for the median and the percentiles of a series.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double percentile(double share);
    double median() { return percentile(0.5); }
    double highest();
    std::size_t size() const { return values_.size(); }
    /// The share of samples at or below `limit`.
    double shareWithin(double limit) const;

private:
    std::vector<double> values_;
};

}  // namespace ovandrel::bench
