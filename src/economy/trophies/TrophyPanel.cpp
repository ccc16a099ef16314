/*
 * Maps a window of the trophy list, beginning at start, onto a fixed set of rows; update watches
 * the scroll position, and shift moves the window and the view together.
 */
#include "economy/trophies/TrophyPanel.h"

#include <algorithm>

#include "economy/trophies/TrophyButt.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "server/GameServer.h"
#include "ui/Panel.h"

namespace ovandrel {

int TrophyPanel::trophyCount() {
    return static_cast<int>(MorVaneLogin::GameServer::Trophy().size());
}

void TrophyPanel::onEnable() {
    // A trophy reached since the rows were last filled must show its collect button at once.
    fillRows();
}

void TrophyPanel::fillRows() {
    // With 10 trophies start can be at most 3; with 5 the inner max keeps the upper bound at 0.
    start = std::clamp(start, 0, std::max(0, trophyCount() - kRows));
    for (int i = 0; i < kRows; ++i) {
        TrophyButt* row = buttons[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        const bool shown = start + i < trophyCount();
        row->gameObject().setActive(shown);
        if (shown) row->Setup(start + i);
    }
}

void TrophyPanel::update() {
    GameObject* view = panelTrans.get();
    if (!view) return;
    const float y = view->transform().localPosition().y;
    if (y > flipDownAbove) {
        if (start + kRows < trophyCount()) shift(1);
    } else if (y < flipUpBelow && start > 0) {
        shift(-1);
    }
}

void TrophyPanel::shift(int rows) {
    start += rows;
    fillRows();
    const float step = rowHeight * static_cast<float>(rows);
    Transform& view = panelTrans->transform();
    // From y 290 one shift lands at 200, between both thresholds, so the next frame does not shift
    // back. The clip offset moves the opposite way to cancel the jump.
    view.setLocalPosition(view.localPosition() - Vec3(0, step, 0));
    if (Panel* clip = myPanel.get()) clip->setClipOffset(clip->clipOffset() + Vec2(0, step));
}

}  // namespace ovandrel
