#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class BugReportController;
class TextInput;
class TextList;

/// The one-line box of the customer-service chat: a submitted line goes to the support staff and into the log.
/// It takes nothing until the conversation has loaded.
class BugReportInput : public Component {
public:
    /// The most characters a message may have.
    static constexpr std::size_t kLongestLine = 300;

    Handle<BugReportController> myController;
    Handle<TextList> textList;
    Handle<TextInput> mInput;
    /// Sending is allowed.
    bool activated = false;

    void setActive(bool on);
    void OnSubmit();

protected:
    void awake() override;
};

}  // namespace ovandrel
