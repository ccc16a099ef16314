#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Picture.h"

namespace ovandrel {

class Animator;
class GameObject;
class Rig;
class Sprite;
struct RigLook;

/// Shows one look of a rig on its object: a sprite for each part that the look draws, played by the object's
/// animator, blinking now and then over whatever clip plays, and facing either way.
class Puppet : public Component {
public:
    /// Hangs the parts of `look` under `object` and puts an animator and a puppet on it.
    static Puppet& dress(GameObject& object, const Rig& rig, const RigLook& look);

    Puppet(const Rig& rig, const RigLook& look);

    /// Takes the rig's parameters ("walk", "feed", "sleep", "joy") and the playback speed.
    Animator& animator() const { return *animator_; }

    bool lookingRight() const { return lookingRight_; }
    void setLookingRight(bool right);
    void flip() { setLookingRight(!lookingRight_); }

    /// Every sprite of the look, hidden ones and the overlays' included; they live as long as the object.
    const std::vector<Sprite*>& sprites() const { return sprites_; }
    /// The object of an overlay ("sick"), hidden until shown; none when the rig has no such overlay.
    GameObject* overlay(std::string_view name) const;

    bool blinking() const { return blinkLeft_ > 0; }

protected:
    void update() override;
    void onDisable() override;

private:
    void buildParts(const RigLook& look);
    void buildBlink(const RigLook& look);
    void buildOverlays(const RigLook& look);
    Sprite& addSprite(GameObject& object, const std::string& file, const ColorSwaps& swaps, Vec2 pivot, float alpha);
    void scheduleBlink();
    void startBlink();
    void endBlink();

    const Rig& rig_;
    Animator* animator_ = nullptr;
    bool lookingRight_;
    GameObject* holder_ = nullptr;
    std::vector<GameObject*> parts_;
    std::vector<GameObject*> overlays_;
    std::vector<Sprite*> sprites_;
    // A blink shows a sprite of its own in place of the eyes, so that the animator's choice of eyes stays untouched.
    Sprite* eyes_ = nullptr;
    Sprite* blink_ = nullptr;
    std::string restingEyes_;
    float blinkLength_ = 0;
    float untilBlink_ = 0;
    float blinkLeft_ = 0;
};

}  // namespace ovandrel
