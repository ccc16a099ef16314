#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/Component.h"
#include "platform/Alerts.h"

namespace ovandrel {

class Label;

/// The desktop's stand-in for the system's own dialog: a window of every scene that shows the alert's title, its
/// message and its two answers as the alert words them. A dialog that goes away unanswered counts as declined, so
/// that nobody waits for it forever.
class SystemDialog : public Component {
public:
    struct Parts {
        Label& title;
        Label& message;
        Label& accept;
        Label& decline;
    };
    void setParts(const Parts& parts);
    /// Makes this window the one that shows the desktop's dialogs, when the game runs with them.
    void install();

    void present(const Alert& alert, Callback<bool> answer);
    void accept() { answer(true); }
    void decline() { answer(false); }
    bool waiting() const { return waiting_; }

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    void answer(bool accepted);

    Handle<Label> title;
    Handle<Label> message;
    Handle<Label> acceptLabel;
    Handle<Label> declineLabel;
    Callback<bool> pending;
    bool waiting_ = false;
};

}  // namespace ovandrel
