#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"

namespace ovandrel {

class Animator;
class GameObject;
class UiSprite;

/// A breed's portrait in a panel: made from its template, scaled into the widget, and shown in its colours, as a
/// black silhouette, revealed from black, or faded in and out.
class SheepSprite : public MBehaviour {
public:
    /// Applied to the portrait's own scale.
    float scale = 0.18f;
    bool autoDestroy = false;

    /// Replaces the portrait by that of `sheep` (a template id); `hideDestroy` drops it when the widget is hidden.
    void Show(const std::string& sheep, bool hideDestroy);
    /// Stops the portrait and paints it black; nothing for a portrait without an animator.
    void TurnBlack();
    /// Later showing uses the portrait's own colours; the portrait is left as it is.
    void TurnWhite();
    /// Reveals the portrait from black to its colours; asked while the widget is hidden, as its panel is about to
    /// show, the reveal plays once the widget shows.
    void FadeIn();
    /// Shows or hides the portrait at once or by a short fade.
    void Toggle(bool show, bool immediate);
    void Hide();

    GameObject* portrait() const { return mySheep.get(); }
    Color colour() const { return currentColor; }
    const std::vector<UiSprite*>& portraitSprites() const { return sprites; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    static constexpr float kFadeSpeed = 3.2f;
    static constexpr float kRevealSpeed = 1.2f;

    Routine reveal();
    /// Stops the portrait black, where a reveal starts.
    void hold();
    Animator* portraitAnimator() const;
    void paint(Color colour);

    Handle<GameObject> mySheep;
    Color currentColor = kWhite;
    // The portrait's widgets, hidden ones included; they go with it.
    std::vector<UiSprite*> sprites;
    float galleryTimer = 1;
    bool revealOnShow = false;
    Color begin = kWhite;
    Color end = kWhite;
};

}  // namespace ovandrel
