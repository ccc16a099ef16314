#include "widgets/LogTab.h"

#include "ui/TextList.h"

namespace ovandrel {
namespace {

LogTab::LogSource& source() {
    static LogTab::LogSource held;
    return held;
}

}  // namespace

void LogTab::setSource(LogSource logs) {
    source() = std::move(logs);
}

void LogTab::start() {
    startRoutine(fill());
}

Routine LogTab::fill() {
    // The list lays itself out in its first frame; lines go in after it.
    co_await nextFrame();
    TextList* list = textlist.get();
    if (!list || !source()) co_return;
    for (std::string& line : source()()) list->add(std::move(line));
}

}  // namespace ovandrel
