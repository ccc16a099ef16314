#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The diagnostic log, safe from any thread. Tokens, passwords and reply bodies never go into it.
namespace ovandrel::logs {

/// `error` is for faults of the program itself, and fails a test; trouble outside it is a `warning`.
enum class Level { debug, info, warning, error };

void write(Level level, std::string_view line);

/// Lines below this level are not printed. It starts at `info`, or at `debug` when OVANDREL_DEBUG is set.
void setThreshold(Level level);

/// Lets a test see every line, whatever the threshold. An empty observer removes it.
void setObserver(std::function<void(Level, std::string_view)> observer);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ovandrel::logs
