#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class IRadioSwitch;
class UiSprite;

/// One tab of a group: pressed, it shows its page, or has its controller show it, and the other tabs of the group
/// look idle. The selected tab is the one that shows its active picture.
class ButtonRadioSwitchPanel : public Component {
public:
    enum class RadioSwitchType { SetActive = 0, Controller = 1 };

    RadioSwitchType type = RadioSwitchType::SetActive;
    std::string activeSprite;
    std::string inactiveSprite;
    /// The page index handed to the controller.
    int ctrlrIdx = 0;

    /// `tab` is the page this tab shows, or, for a controller tab, the object that carries the controller.
    void setParts(UiSprite& sprite, GameObject& tab);
    void setSiblings(const std::vector<ButtonRadioSwitchPanel*>& others);

    /// Selects the tab, with its click; on press, not on release, as tabs answer at once.
    void onPress(bool pressed) override;
    /// Selects the tab without a sound.
    void switchOn();
    void switchOff();

protected:
    void start() override;

private:
    IRadioSwitch* controller();

    Handle<UiSprite> mySprite;
    Handle<GameObject> myTab;
    std::vector<Handle<ButtonRadioSwitchPanel>> siblings;
    IRadioSwitch* myController = nullptr;
};

}  // namespace ovandrel
