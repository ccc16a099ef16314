/*
 * Builds the speaker's window under a holder: the portrait and the text box are siblings in a
 * touch-blocking window, and the text and both markers are children of the box. The finished parts
 * go to a DialogWindow on the holder.
 */
#include "scenes/DialogTemplate.h"

#include "engine/GameObject.h"
#include "scenes/Theme.h"
#include "ui/Blocker.h"
#include "ui/UiSprite.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

constexpr Vec2 kBox{680, 300};
constexpr float kBoxHeight = -460;
constexpr Vec2 kPortrait{280, 280};
// At -700 the 280 wide portrait ends at -560, beyond a 720 wide screen's left edge at -360.
constexpr Vec3 kSpeakerOut{-700, -180, 0};
// The portrait's left edge comes to -200 - 140 = -340, in line with the box's.
constexpr Vec3 kSpeakerIn{-200, -180, 0};
constexpr float kMarkerSize = 44;

// Both markers take the same spot, {300, -114} from the box's centre, so they would overlap if
// shown together.
GameObject& marker(Transform& box, const char* name, const char* glyph) {
    Label& mark = Theme::label(box, name, glyph, kMarkerSize, Vec2(kMarkerSize + 8));
    mark.setColor(Theme::kTan);
    mark.transform().setLocalPosition({kBox.x / 2 - 40, -kBox.y / 2 + 36, 0});
    return mark.gameObject();
}

}  // namespace

void DialogTemplate::build(GameObject& holder) {
    GameObject& window = GameObject::create("window", holder.transform());
    window.addComponent<Blocker>();

    // The farm's dressing looks the portrait up by this name; renamed, it would not be found.
    GameObject& speaker = GameObject::create("speakerSprite", window.transform());
    UiSprite& portrait = speaker.addComponent<UiSprite>();
    portrait.setSpriteName(kSpeaker);
    portrait.setSize(kPortrait);

    // The box carries the text and the markers, so that they fade with it.
    GameObject& boxObject = GameObject::create("windowSprite", window.transform());
    boxObject.transform().setLocalPosition({0, kBoxHeight, 0});
    UiSprite& background = Theme::sprite(boxObject, "dialogue", kBox);
    Transform& box = boxObject.transform();
    Label& text = Theme::label(box, "dialogLabel", "", Theme::kBodyText + 4, kBox - Vec2(2 * Theme::kPadding, 70));
    text.setAlignment(TextAlign::left);
    text.setOverflow(Overflow::shrinkContent);
    text.transform().setLocalPosition({0, 12, 0});
    GameObject& arrow = marker(box, "dialogArrow", "\xE2\x96\xBC");
    GameObject& stop = marker(box, "dialogStop", "\xE2\x97\x8F");

    holder.addComponent<DialogWindow>().setParts(
        {window, background, text, arrow, stop, speaker, kSpeakerOut, kSpeakerIn});
}

}  // namespace ovandrel
