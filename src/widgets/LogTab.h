#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class TextList;

/// The tab that lists the farm log: what happened on the farm in this run of the game, oldest first, as it stood
/// when the tab opened.
class LogTab : public Component {
public:
    using LogSource = std::function<std::vector<std::string>()>;

    /// Where the farm log is kept; the farm's controller connects it.
    static void setSource(LogSource source);

    void setTextList(TextList& list) { textlist = list; }

protected:
    void start() override;

private:
    Routine fill();

    Handle<TextList> textlist;
};

}  // namespace ovandrel
