/*
 * Static raises and lowers change a count on the scene's registered instance, and the overlay is
 * active while that count is above 0. Without an instance they do nothing.
 */
#include "widgets/Loading.h"

#include "engine/GameObject.h"

namespace ovandrel {

void Loading::awake() {
    _instance = *this;
    refresh();
}

void Loading::onDestroy() {
    // Clears the registration only if it is still this object's, so a successor that awoke earlier
    // stays registered.
    if (_instance.get() == this) _instance = {};
}

void Loading::setOverlay(GameObject& overlay) {
    _loadingLabel = overlay;
    refresh();
}

void Loading::Show() {
    Loading* loading = instance();
    if (!loading) return;
    ++loading->_showCount;
    loading->refresh();
}

void Loading::Hide() {
    Loading* loading = instance();
    if (!loading) return;
    if (loading->_showCount > 0) --loading->_showCount;
    loading->refresh();
}

void Loading::refresh() {
    if (GameObject* overlay = _loadingLabel.get()) overlay->setActive(_showCount > 0);
}

}  // namespace ovandrel
