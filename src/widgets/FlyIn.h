#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "base/Signal.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class Widget;

/// Flies its object in from an offset each time it shows, in device time, and out again when its kind is
/// dismissed; a list beneath it waits hidden until it has arrived. The base of `FadeIn`, which also fades, and
/// `SlideIn`, which only moves.
class FlyIn : public Component {
public:
    float fadeInSpeed = 4;
    float flyInSpeed = 4;
    Vec3 flyInOrigin{0};

    /// A list shown only once the object has arrived.
    void setScrollView(GameObject& list) { scrollView = list; }
    /// Back to its place at once.
    void resetPos();

protected:
    explicit FlyIn(bool fades) : fades_(fades) {}

    /// Every shown object of the same kind listens here.
    virtual Signal<>& trigger() = 0;

    void onEnable() override;
    void onDisable() override;

private:
    void setUp();
    void flyOut();
    Routine fly(bool in);

    const bool fades_;
    bool init = false;
    Handle<Widget> myWidget;
    Handle<GameObject> scrollView;
    bool scrollViewed = false;
    Vec3 origPos{0};
    Vec3 startPos{0};
    float fadeInTimer = 0;
    float flyInTimer = 0;
};

/// One kind of fly-in: all shown ones of a kind are dismissed together, apart from the other kind.
template <bool Fades>
class FlyInKind : public FlyIn {
public:
    FlyInKind() : FlyIn(Fades) {}

    static void Dismiss() { kind().emit(); }

protected:
    Signal<>& trigger() override { return kind(); }

private:
    static Signal<>& kind() {
        static Signal<> dismissed;
        return dismissed;
    }
};

}  // namespace ovandrel
