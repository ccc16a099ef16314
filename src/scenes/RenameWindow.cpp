/*
 * Builds the rename window around a `RenamePanel` component on the window's object. The component
 * is given the text field, and the confirm button calls its `Rename`, so the name is read from the
 * field by the panel and not passed by the button. The field takes at most
 * `SceneParts::kNameLimit` characters. The window is returned switched off.
 */
#include "scenes/RenameWindow.h"

#include "engine/GameObject.h"
#include "flow/RenamePanel.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

namespace ovandrel {
namespace {

constexpr Vec2 kWindowSize{600, 460};
constexpr Vec2 kInput{520, 80};
constexpr Vec2 kButton{360, Theme::kButtonHeight};
constexpr float kInputRow = 60;
constexpr float kButtonRow = -90;

}  // namespace

GameObject& addRenameWindow(Transform& parent) {
    Theme::PanelParts window = Theme::panel(parent, "renamePanel", kWindowSize, "");
    SceneParts::localize(window.title, "rename");
    TextInput& name = SceneParts::inputBox(window.content, "renameInput", kInput, {0, kInputRow});
    name.setLimit(SceneParts::kNameLimit);
    RenamePanel& panel = window.object.addComponent<RenamePanel>();
    panel.setInput(name);
    Theme::ButtonParts keep = SceneParts::button(window.content, "renameConfirm", Theme::ButtonColour::green, kButton,
                                                 "confirm", {0, kButtonRow});
    keep.button.clicked.connect(bindTo(panel, &RenamePanel::Rename));
    window.object.setActive(false);
    return window.object;
}

}  // namespace ovandrel
