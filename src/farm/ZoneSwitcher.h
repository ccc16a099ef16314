#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "base/Signal.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace ovandrel {

class Camera;
class GameObject;
class TouchBackground;
class Transform;
class ZoneSwitchButton;

/// Moves the farm's camera between its three zones: the ranch, where it pans with the finger; the plots above it,
/// reached by an up swipe or the up button; and the barn, reached by a down swipe from the ranch once there is one.
/// The glide between ranch and plots takes a little over half a second; moves into and out of the barn are instant.
class ZoneSwitcher : public Component {
public:
    static constexpr int kRanch = 0;
    static constexpr int kPlots = 1;
    static constexpr int kBarn = 2;
    /// The glide covers this share of the way per second.
    static constexpr float kGlideRate = 1.7f;
    /// The steps from the start of a glide to its end, at whose views its pictures are made ahead as it starts.
    static constexpr int kPreparedViews = 8;
    /// The tutorial stage that waits for the player to look at the plots, the one that follows it, and the hint
    /// shown when the player swipes up at that stage.
    static constexpr int kLookUpStage = 6;
    static constexpr int kAfterLookUpStage = 7;
    static constexpr int kLookUpHint = 99;

    Handle<TouchBackground> background;
    /// The cameras whose size follows the zone; the first one is moved.
    std::vector<Handle<Camera>> Cam;
    /// The first camera's place in each zone; the ranch's is where the player left it.
    std::vector<Vec3> ZonePosition;
    std::vector<float> ZoneScale;
    bool switching = false;
    /// The button swapped when the view leaves the ranch, and the one swapped when it comes back.
    std::array<Handle<ZoneSwitchButton>, 2> buttons;
    bool thirdZone = false;
    /// The barn's capacity; none counts as no barn.
    std::function<int()> barnLimit;

    /// How far the display reaches in from each edge of the screen over the plots, in interface units.
    struct Margins {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };
    /// The world box that the plots, their buildings, markers and tags take. When it is set, the view of the plots
    /// backs off from its zone's scale and moves aside as far as it must for the box to stand clear of the display.
    Rect plotsBox;
    Margins displayOverPlots;
    /// Parts of the display that stand aside while the view is on the plots, to give the plots their room.
    std::vector<Handle<GameObject>> offThePlots;

    /// Where the first camera stands in a zone, and the cameras' size there.
    struct View {
        Vec3 position{0};
        float size = 0;
    };
    View viewOf(int zone) const;

    static ZoneSwitcher* instance() { return instance_.get(); }

    /// A button's switch: up only while the camera pans on the ranch, down only while it does not.
    bool TrySwitch(bool up);
    /// A vertical swipe; `up` moves the view up (the finger went down the screen).
    void GestureVertical(bool up);
    /// The barn button of the building panel: straight into the barn, leaving the ranch's panning as it is.
    static void EnterThirdZone();

protected:
    void start() override;

private:
    Transform& CamTrans() const;
    void place(View view);
    void showOffThePlots(bool shown);
    void jumpTo(int zone);
    void swapButton(int entry);
    bool hasBarn() const;
    void enterBarn();
    void pointTheWayBack();
    void startMove(int target, int buttonEntry);
    /// What the first camera sees from `view`, in the world.
    static Rect sight(View view);
    /// Has what the glide from `from` to `to` shows made ahead.
    void prepareGlide(View from, View to) const;
    /// Lets what was kept for the glide's other views go, now that the view has come to rest at `view`.
    void settleAt(View view) const;
    Routine MoveTo(int target);
    Routine PrepareThePlots();

    std::string ownArrow_;

    static inline Handle<ZoneSwitcher> instance_;
};

}  // namespace ovandrel
