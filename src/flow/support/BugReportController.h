#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class BugReportInput;
class TextList;

/// The customer-service chat: the conversation with the support staff, downloaded each time the panel is shown,
/// and the player's new messages, each sent at once and echoed into the log.
class BugReportController : public Component {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    /// Longer messages of the conversation are cut to fit the log.
    static constexpr std::size_t kLongestMessage = 1000;

    Handle<TextList> textList;
    Handle<BugReportInput> myInput;
    /// No message has been sent since the panel was last shown.
    bool firstEnq = true;

    /// A line of the log in the colour of the game's own words.
    static std::string redLine(const std::string& text);

    void sendQnA(std::string msg);
    void OnQnALoaded(OptionalText error, OptionalText message);
    void OnQnASent(OptionalText error, OptionalText message);

protected:
    void onEnable() override;
};

}  // namespace ovandrel
