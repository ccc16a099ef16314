#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"

namespace ovandrel {

class FadeInOut;
class GameObject;

/// The row of feeds over the bottom bar of the ranch, from which the player buys food for the sheep. It goes when
/// the view leaves the ranch. During a famine one feed is crossed out and cannot be bought.
class FeedBar : public MBehaviour {
public:
    /// No feed is blocked.
    static constexpr int kNone = -1;

    static FeedBar* instance() { return instance_.get(); }

    /// The feeds' buttons, in the order of the feed table.
    std::vector<Handle<GameObject>> feeds;
    /// Laid over the blocked feed.
    Handle<GameObject> cross;
    /// Fades the row in as it opens and out as it goes.
    Handle<FadeInOut> fade;

    /// Fades out, and then takes no touches until it opens again.
    void Hide();

    /// Crosses out the feed at `index` and takes its touch away; an index outside the row blocks nothing.
    void Block(int index);
    void Unblock();
    int blocked() const { return blocked_; }

protected:
    void awake() override;
    void onEnable() override;

private:
    void setTouchable(int index, bool touchable);
    Routine fadeAway();

    static inline Handle<FeedBar> instance_;
    int blocked_ = kNone;
};

}  // namespace ovandrel
