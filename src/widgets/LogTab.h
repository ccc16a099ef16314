#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class TextList;

/// The tab that lists the farm log: what happened on the farm in this run of the game, oldest first, as it stood
/// when the tab opened. Each opening lists it afresh.
class LogTab : public Component {
public:
    using LogSource = std::function<std::vector<std::string>()>;

    /// Where the farm log is kept; the farm's controller connects it.
    static void setSource(LogSource source);

    void setTextList(TextList& list);
    /// What shows in place of the list while the log is empty.
    void setEmptyNote(GameObject& note);

protected:
    void onEnable() override;

private:
    Routine fill();

    Handle<TextList> textlist;
    Handle<GameObject> emptyNote;
};

}  // namespace ovandrel
