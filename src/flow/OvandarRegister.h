#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class TextInput;
class UiSprite;

/// The start button of the name-entry panel: signs in with the nick the player typed, or, on a device without any
/// network, keeps the name and shows the offline alert.
class OvandarRegister : public Component {
public:
    void setup(TextInput& nameInput, GameObject& parentPanel, UiSprite& mySprite);

    void onPress(bool pressed) override;
    /// The input's Enter, taken as a release.
    void submit();
    void loginFinished(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

    /// `text` without line feeds and carriage returns.
    static std::string singleLine(std::string_view text);

private:
    void submitted(const std::string& text);

    Handle<UiSprite> mySprite;
    Handle<TextInput> nameInput;
    Handle<GameObject> parentPanel;
};

}  // namespace ovandrel
