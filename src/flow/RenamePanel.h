#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class TextInput;

/// Changes the player's nick on the server, after a yes to the question.
class RenamePanel : public Component {
public:
    void setInput(TextInput& nameInput);

    void Rename();
    void OnConfirm(bool confirm);
    void OnNickChange(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

protected:
    void onEnable() override;

private:
    Handle<TextInput> nameInput;
};

}  // namespace ovandrel
