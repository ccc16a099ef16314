/*
 * Sends lines to stderr through one spdlog logger, then to an observer if one is set. Logger,
 * observer and mutex live in one shared object made on first use, and the three public functions
 * lock that mutex for their whole run.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <mutex>

namespace ovandrel::logs {
namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::debug: return spdlog::level::debug;
        case Level::info: return spdlog::level::info;
        case Level::warning: return spdlog::level::warn;
        case Level::error: break;
    }
    return spdlog::level::err;
}

struct Output {
    Output() {
        logger.set_pattern("%T %^%l%$ %v");
        // Only the variable's presence counts, so even an empty value turns debug lines on.
        logger.set_level(toSpdlog(std::getenv("OVANDREL_DEBUG") ? Level::debug : Level::info));
    }

    // Recursive, because the observer runs with the lock held and would deadlock if it logged.
    std::recursive_mutex mutex;
    // This sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"ovandrel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> observer;
};

// Never destroyed, so that a static's destructor may still log.
Output& output() {
    static auto* const instance = new Output;
    return *instance;
}

}  // namespace

void write(Level level, std::string_view line) {
    const std::lock_guard lock(output().mutex);
    output().logger.log(toSpdlog(level), line);
    if (output().observer) output().observer(level, line);
}

void setThreshold(Level level) {
    const std::lock_guard lock(output().mutex);
    output().logger.set_level(toSpdlog(level));
}

void setObserver(std::function<void(Level, std::string_view)> observer) {
    const std::lock_guard lock(output().mutex);
    output().observer = std::move(observer);
}

}  // namespace ovandrel::logs
