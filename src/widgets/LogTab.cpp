/*
 * Enabling empties the list and starts a coroutine that asks the shared source for its lines a
 * frame later. One source serves every tab and is kept as a function, so each opening reads the
 * log anew.
 */
#include "widgets/LogTab.h"

#include "engine/GameObject.h"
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

void LogTab::setTextList(TextList& list) {
    textlist = list;
}

void LogTab::setEmptyNote(GameObject& note) {
    emptyNote = note;
}

void LogTab::onEnable() {
    if (TextList* list = textlist.get()) list->clear();
    startRoutine(fill());
}

Routine LogTab::fill() {
    // The list lays itself out in its first frame; lines go in after it.
    co_await nextFrame();
    // Without a source the log counts as empty, so the note shows.
    std::vector<std::string> lines = source() ? source()() : std::vector<std::string>();
    if (GameObject* note = emptyNote.get()) note->setActive(lines.empty());
    TextList* list = textlist.get();
    if (!list) co_return;
    // Cleared again because lines may have been added during the awaited frame.
    list->clear();
    for (std::string& line : lines) list->add(std::move(line));
}

}  // namespace ovandrel
