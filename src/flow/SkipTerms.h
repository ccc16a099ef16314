#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class ProgressBar;
class TweenAlpha;

/// The page between two scenes: on a Japanese device it first shows the terms of use, then the logo and a bar that
/// fills while the next scene loads.
class SkipTerms : public Component {
public:
    /// How far the bar moves on each frame.
    static constexpr float kStep = 0.05f;

    struct Parts {
        TweenAlpha* BlackBoard = nullptr;
        GameObject* Trems = nullptr;
        GameObject* Logo = nullptr;
        ProgressBar* Slider = nullptr;
        int scene = 0;
    };
    void setParts(const Parts& parts);

    /// Shows the logo and the bar and starts loading; a control of the terms page calls it.
    void OnTermFinish();

protected:
    void start() override;

private:
    Routine load();

    Handle<TweenAlpha> BlackBoard;
    Handle<GameObject> Trems;
    Handle<GameObject> Logo;
    Handle<ProgressBar> Slider;
    int scene = 0;
};

}  // namespace ovandrel
