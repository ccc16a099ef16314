#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Curve.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// Shakes the camera that carries it: a short jolt in a direction, or an earthquake that bobs the view up and down
/// for a while. Shakes that run together add up; each ends with the camera back at rest, at its parent's origin.
class CameraShake : public MBehaviour {
public:
    static constexpr float kShakeSeconds = 0.6f;
    static constexpr float kShakeForce = 8;
    static constexpr float kQuakeForce = 5;
    /// The quake's first and last quarter second follow the curve's whole round; between them, its first half
    /// repeats every half second.
    static constexpr float kQuakeEdge = 0.25f;

    CameraShake();

    static void shake(Vec3 pos, Vec3 rot);
    static void earthquake(float duration);
    static CameraShake* camShake() { return _camShake.get(); }

protected:
    void start() override;
    void onDestroy() override;

private:
    Routine shaking(Vec3 posForce, Vec3 rotForce, float duration, bool quake);

    static inline Handle<CameraShake> _camShake;
    Curve shakeC;
    Curve equakeC;
    std::int64_t setCurveTime = -1;
};

}  // namespace ovandrel
