/*
 * Turns a press and release into a confirmation question, and a yes into queued tutorial lines or
 * the mission announcement. The flag ispressing links the two halves of a tap: a press sets it, a
 * drag clears it, and a release acts only if it still stands. The answer comes back through
 * OnDialog, which then reads type.
 */
#include "flow/tutorial/ReplayButton.h"

#include <array>
#include <initializer_list>
#include <string>

#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

// Entry n holds the lines of the ReplayEnum value n, so both must keep the same order; questlog,
// 6, has no entry here.
const std::array<std::initializer_list<const char*>, 6> kPassages{{
    {"B001", "B002", "B003", "B004", "B005", "B006", "B007", "B008", "B009", "B010", "B011", "B012"},
    {"B020", "B021", "B022", "B023", "B024", "B025", "B026", "B027"},
    {"B028", "B030", "B033", "B034", "B035", "B036"},
    {"B037", "B038", "B041", "B042", "B043", "B044", "B045"},
    {"B046", "B047", "B048", "B049"},
    {"B050", "B067", "B068", "B069", "B080", "B081"},
}};

}  // namespace

void ReplayButton::awake() {
    if (UiSprite* own = gameObject().getComponent<UiSprite>()) mySprite = *own;
}

void ReplayButton::onPress(bool pressed) {
    UiSprite* face = mySprite.get();
    if (pressed) {
        if (face) face->setColor(kGrey);
        ispressing = true;
        return;
    }
    if (face) face->setColor(kWhite);
    if (ispressing) {
        WidgetSound::play(PressTint::kClick);
        ConfirmationWindow::Create(Language::text("confirmReplay"), bound(&ReplayButton::OnDialog));
    }
    ispressing = false;
}

void ReplayButton::onDrag(Vec2) {
    if (!ispressing) return;
    if (UiSprite* face = mySprite.get()) face->setColor(kWhite);
    ispressing = false;
}

void ReplayButton::OnDialog(bool confirm) {
    if (confirm) replay(type);
}

void ReplayButton::replay(ReplayEnum passage) {
    // questlog must leave before the loop, as 6 would index past the six passages.
    if (passage == ReplayEnum::questlog) {
        OvanderMission::Announce(SaveData::instance().currentMission);
        return;
    }
    for (const char* id : kPassages[static_cast<std::size_t>(passage)])
        DialogWindow::Add(Language::dialog(id, nullptr));
}

}  // namespace ovandrel
