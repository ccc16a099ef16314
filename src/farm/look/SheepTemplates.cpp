/*
 * Registers two templates for each sheep id: the full sheep, dressed as a puppet, and a flat
 * portrait for panels. The builders run only when a template is instantiated, and the sheep's look
 * is worked out then and kept. All portraits share one breathing controller, taken from the body's
 * scale in the sheep rig's idle clip.
 */
#include "farm/look/SheepTemplates.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/look/Puppet.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLook.h"
#include "farm/look/RigLooks.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr std::string_view kPortraitFolder = "Art/Sheep/Portraits/";
constexpr std::string_view kPortraitPicture = "picture";
constexpr std::string_view kBreathing = "idle";
constexpr std::string_view kBreathingPart = "body";
// A panel's portrait widget scales what it shows by 0.18 unless told otherwise; at that it shows the portrait at
// the size at which it is drawn.
constexpr float kPortraitScale = 1 / 0.18f;

// The portrait breathes as the sheep's body does at rest, rising from the ground.
std::shared_ptr<const AnimatorController> portraitBreathing() {
    static const auto controller = [] {
        const Rig& rig = Rig::sheep();
        auto clip = std::make_shared<AnimationClip>();
        clip->name = kBreathing;
        const RigClip* idle = rig.clip(kBreathing);
        const RigTrack* track = idle ? idle->track(rig.partIndex(kBreathingPart)) : nullptr;
        // Without an idle clip or scale keys for the body the clip stays empty, and the portrait
        // simply stands still.
        if (idle && track && !track->scale.empty()) {
            clip->length = idle->length;
            std::vector<Keyframe> x, y;
            for (const auto& [time, scale] : track->scale) {
                // Slopes of 0 ease the breath in and out at each key, where `linear` in the rig's
                // animation would give straight lines.
                x.push_back({time, scale.x, 0, 0});
                y.push_back({time, scale.y, 0, 0});
            }
            const std::string path(kPortraitPicture);
            clip->tracks.push_back({path, AnimatedProperty::scaleX, Curve(std::move(x))});
            clip->tracks.push_back({path, AnimatedProperty::scaleY, Curve(std::move(y))});
        }
        auto made = std::make_shared<AnimatorController>();
        made->states.push_back({clip->name, clip, 1});
        return std::shared_ptr<const AnimatorController>(std::move(made));
    }();
    return controller;
}

void buildPortrait(GameObject& portrait, const std::string& templateId) {
    const Rig& rig = Rig::sheep();
    portrait.transform().setLocalScale({kPortraitScale, kPortraitScale, 1});
    GameObject& picture = GameObject::create(std::string(kPortraitPicture), portrait.transform());
    // Centred on the template's place, breathing about the point it stands on.
    picture.transform().setLocalPosition({rig.ground.x - rig.canvas.x / 2, rig.canvas.y / 2 - rig.ground.y, 0});
    UiSprite& sprite = picture.addComponent<UiSprite>();
    sprite.setSpriteName(SheepTemplates::portraitPicture(templateId));
    sprite.setSize(rig.canvas);
    // The pivot is the ground point, with y flipped. For a canvas of 200 by 100 with the ground at
    // (100, 90) the pivot is (0.5, 0.1) and the picture sits at (0, -40), so its lower edge is at
    // -50 and it stays centred.
    sprite.setPivot({rig.ground.x / rig.canvas.x, 1 - rig.ground.y / rig.canvas.y});
    portrait.addComponent<Animator>(portraitBreathing());
}

}  // namespace

const RigLook* SheepTemplates::look(std::string_view templateId) {
    static std::map<std::string, std::optional<RigLook>, std::less<>> looks;
    auto found = looks.find(templateId);
    // Unknown ids are kept as empty entries and not worked out again. Entries are never removed
    // and a map does not move them, so the returned pointer stays valid.
    if (found == looks.end()) found = looks.emplace(std::string(templateId), RigLooks::sheep(templateId)).first;
    return found->second ? &*found->second : nullptr;
}

std::string SheepTemplates::portraitPicture(std::string_view templateId) {
    return std::string(kPortraitFolder) + std::string(templateId) + ".svg";
}

void SheepTemplates::add(Extension extension) {
    // All sheep builders share this one extension instead of each holding a copy.
    const auto shared = std::make_shared<const Extension>(std::move(extension));
    for (const std::string& id : RigLooks::sheepTemplateIds()) {
        Templates::add(std::string(kSheep) + id, [id, shared](GameObject& sheep) {
            const RigLook* shown = look(id);
            if (!shown) return;
            Puppet& puppet = Puppet::dress(sheep, Rig::sheep(), *shown);
            // The extension may be empty; otherwise it runs after dressing, when the puppet is
            // there to work on.
            if (*shared) (*shared)(sheep, puppet);
        });
        Templates::add(std::string(kPortrait) + id, [id](GameObject& portrait) { buildPortrait(portrait, id); });
    }
}

}  // namespace ovandrel
