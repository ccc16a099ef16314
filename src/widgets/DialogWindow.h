#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Component.h"
#include "state/Dialog.h"

namespace ovandrel {

class GameObject;
class Label;
struct InputEvent;
class UiSprite;
class Widget;

/// The speaker's window: queued lines are typed out one after another under a speaker picture that flies in, and
/// the player taps to go on. A line's callback runs as it begins to show; listeners run when the queue has been
/// read to the end. Every line added is shown: one added as a run ends starts a run of its own. The window stands
/// at the bottom of the screen, or at the top while it would hide the control that the lines point at.
class DialogWindow : public Component {
public:
    static constexpr float kTypingSpeed = 20;
    static constexpr float kFastTypingSpeed = 240;
    static constexpr float kFadeOutSpeed = 3.3f;

    struct Parts {
        GameObject& window;
        UiSprite& windowSprite;
        Label& dialogLabel;
        GameObject& dialogArrow;
        GameObject& dialogStop;
        GameObject& speakerSprite;
        Vec3 speakerStartPos;
        Vec3 speakerEndPos;
    };
    /// The window's parts, laid out by the scene. The window shows only during a run.
    void setParts(const Parts& parts);

    /// Fly-in and fly-out progress a second.
    float speakerFlyinSpeed = 2.5f;

    static DialogWindow* instance() { return _instance.get(); }

    static void Add(Dialog dialog);
    /// Called with true at the end of every later run, until removed.
    static void AddListener(GenericCallback<bool> callback);
    /// Removes the latest registration of the same method of the same object.
    static void RemoveListener(const GenericCallback<bool>& callback);

    /// The control that the lines point at, which the window leaves in view from the next line on; none to stand
    /// at the bottom again.
    static void keepInView(const Widget* control);
    const Widget* inView() const { return inView_.get(); }
    /// Whether the window stands at the top of the screen.
    bool atTop() const { return atTop_; }

    /// Lines waiting, the one on show first.
    const std::vector<Dialog>& dialogs() const { return _dialogs; }
    bool running() const;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void onInput(const InputEvent& event);
    Routine dialogLoop();
    Routine typeLine();
    Routine windowFadeOut(float speed);
    Routine flySpeaker(Vec3 from, Vec3 to);
    void markers(bool arrow, bool stop);
    /// Stands the window where it leaves the control in view.
    void place();
    /// Where the speaker stands, at the bottom or mirrored at the top.
    Vec3 placed(Vec3 bottom) const { return atTop_ ? Vec3(bottom.x, -bottom.y, bottom.z) : bottom; }

    static inline Handle<DialogWindow> _instance;

    Handle<GameObject> window;
    Handle<UiSprite> windowSprite;
    Handle<Label> dialogLabel;
    Handle<GameObject> dialogArrow;
    Handle<GameObject> dialogStop;
    Handle<GameObject> speakerSprite;
    Vec3 speakerStartPos{0};
    Vec3 speakerEndPos{0};
    Vec3 boxAt_{0};
    Handle<const Widget> inView_;
    bool atTop_ = false;

    std::vector<GenericCallback<bool>> cb;
    std::vector<Dialog> _dialogs;
    bool pressed = false;
    bool touching = false;
    // A click shorter than a frame is down and up again before the frame looks.
    bool wentDown = false;
};

}  // namespace ovandrel
