#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/Component.h"
#include "platform/SocialSignIn.h"

namespace ovandrel {

class Label;
class TextInput;

/// The desktop's sign-in with a social network: a sheet that says it stands in for the network, asks for a name
/// and can be cancelled. A sheet that goes away unanswered counts as cancelled, so that no login waits forever.
class SignInSheet : public Component {
public:
    using Answer = Callback<const std::optional<std::string>&>;

    void setParts(Label& title, TextInput& name);
    /// Makes this sheet the one that the desktop's sign-in shows, when the game runs with that sign-in.
    void install();

    void present(SocialNetwork network, Answer answer);
    void accept();
    void cancel();

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    void answer(std::optional<std::string> name);

    Handle<Label> title;
    Handle<TextInput> name;
    Answer pending;
    bool waiting = false;
};

}  // namespace ovandrel
