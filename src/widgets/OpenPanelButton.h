#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/GameObject.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class ButtonRadioSwitchPanel;

/// Opens one of the game's panels, closing the one opened last this way: at most one panel is open at a time.
/// A button without a panel only closes the open one.
class OpenPanelButton : public PressTint {
public:
    void setTarget(GameObject* panel, ButtonRadioSwitchPanel* tab = nullptr);

    /// Closes the panel opened last and opens `target`; with no target it only closes. Opening the open panel
    /// hides and shows it again.
    static void Open(GameObject* target);
    /// The panel opened last; empty once that panel is gone.
    static GameObject* activePanel() { return _activePanel.get(); }

    /// After the button has opened its panel: for what the panel's opening asks of others.
    Signal<> opened;

protected:
    void released() override;

private:
    static inline Handle<GameObject> _activePanel;
    Handle<GameObject> targetPanel;
    Handle<ButtonRadioSwitchPanel> targetTab;
};

}  // namespace ovandrel
