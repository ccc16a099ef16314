/*
 * Hides every other child before it shows the default panel; when that panel is unset or already
 * active, all children stay as they are.
 */
#include "widgets/DefaultPanelSelect.h"

#include "engine/GameObject.h"

namespace ovandrel {

void DefaultPanelSelect::onEnable() {
    GameObject* chosen = defaultPanel.get();
    if (!chosen || chosen->activeSelf()) return;
    Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        GameObject& each = own.child(i).gameObject();
        if (&each != chosen) each.setActive(false);
    }
    chosen->setActive(true);
}

}  // namespace ovandrel
