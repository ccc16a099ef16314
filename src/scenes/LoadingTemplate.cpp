/*
 * Builds the busy overlay under a given holder: a shade with a pill on it, a label with a
 * LoadingLabel component, and a Loading component on the holder that is told which object is its
 * overlay.
 */
#include "scenes/LoadingTemplate.h"

#include "engine/GameObject.h"
#include "scenes/Theme.h"
#include "ui/UiSprite.h"
#include "widgets/Loading.h"
#include "widgets/LoadingLabel.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPill{320, 80};

}  // namespace

void LoadingTemplate::build(GameObject& holder) {
    GameObject& overlay = GameObject::create("loadingOverlay", holder.transform());
    Theme::shade(overlay.transform());
    GameObject& pill = GameObject::create("pill", overlay.transform());
    Theme::sprite(pill, "pill", kPill);
    Label& word = Theme::label(pill.transform(), "word", "", Theme::kButtonText, kPill - Vec2(Theme::kPadding, 8));
    // The dots come and go behind a word that stays put.
    word.setAlignment(TextAlign::left);
    // The label is one padding narrower than the pill, so this shift starts the text three
    // paddings in from the pill's left edge.
    word.transform().setLocalPosition({Theme::kPadding * 2.5f, 0, 0});
    word.gameObject().addComponent<LoadingLabel>();
    holder.addComponent<Loading>().setOverlay(overlay);
}

}  // namespace ovandrel
