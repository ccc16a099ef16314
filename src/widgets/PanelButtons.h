#pragma once

#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/MBehaviour.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class ButtonRadioSwitchPanel;
class GameObject;
class Transform;
class UiSprite;

/// A button that runs its list of handlers when tapped. A finger that drags off it does nothing.
class ButtonGeneric : public MBehaviour {
public:
    /// Played before the handlers; empty for none.
    std::string sound = PressTint::kClick;
    Signal<> onClick;

    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

protected:
    void start() override;

private:
    UiSprite* sprite();

    Handle<UiSprite> mySprite;
    bool isDragged = false;
    Color origColor = kWhite;
    Color greyColor = kGrey;
    bool hasSound = false;
    bool started_ = false;
};

/// Only the click of a tap, for buttons whose work lies elsewhere.
class ButtonSound : public Component {
public:
    void onPress(bool pressed) override;
};

/// Leaves the panel that holds the button for another one.
class ButtonSwitchPanel : public Component {
public:
    void setTarget(GameObject& panel) { targetPanel = panel; }
    void onPress(bool pressed) override;

private:
    Handle<GameObject> targetPanel;
};

/// Opens a web page in the player's browser.
class ButtonURL : public PressTint {
public:
    std::string URL;

protected:
    void released() override;
};

/// Acts as if tapped each time its object shows, so that a panel opens on its default tab.
class DefaultButton : public MBehaviour {
protected:
    void onEnable() override;
};

/// Shows one child panel by default each time its object shows, unless that panel already shows.
class DefaultPanelSelect : public Component {
public:
    void setDefault(GameObject& panel) { defaultPanel = panel; }

protected:
    void onEnable() override;

private:
    Handle<GameObject> defaultPanel;
};

/// Shows a sibling page, or selects a default tab, each time its object shows.
class OpenSiblingPanel : public Component {
public:
    void setSibling(GameObject& page) { sibling = page; }
    void setDefaultButton(ButtonRadioSwitchPanel& tab);

protected:
    void onEnable() override;

private:
    Handle<GameObject> sibling;
    Handle<ButtonRadioSwitchPanel> defaultButton;
};

}  // namespace ovandrel
