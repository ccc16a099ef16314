#pragma once

#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

/// Groups the widgets beneath it: fades them together and, when it clips, shows and takes touches only inside its
/// region. A scrolled list moves the panel one way and its clip offset the other, so the region stays in place on
/// screen while the content passes through it.
class Panel : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }

    bool clips() const { return clips_; }
    /// The region in the panel's own units, before the clip offset.
    Rect region() const { return region_; }
    void setClipping(const Rect& region) {
        region_ = region;
        clips_ = true;
    }
    void stopClipping() { clips_ = false; }

    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 offset) { clipOffset_ = offset; }

    /// The region with the clip offset applied: what of the panel's content is visible, in its own units.
    Rect finalClipRegion() const { return {region_.min + clipOffset_, region_.max + clipOffset_}; }

private:
    float alpha_ = 1;
    bool clips_ = false;
    Rect region_;
    Vec2 clipOffset_{0};
};

}  // namespace ovandrel
