/*
 * The static calls reach the one registered camera and start a routine on it, or do nothing when
 * none is registered. Each frame the routine reads a curve centred on 0.5 and scales its swing by
 * the force into an offset from rest. `setCurveTime` holds the last frame that moved the camera,
 * which lets routines of one frame add up.
 */
#include "widgets/CameraShake.h"

#include <cmath>

#include "engine/GameObject.h"

namespace ovandrel {
namespace {

// The shaken object rests at its parent's origin, unturned; every shake ends there.
constexpr Vec3 kRest{0};

Curve swing() {
    return Curve({{0, 0.5f}, {0.33f, 1}, {0.66f, 0}, {1, 0.5f}});
}

}  // namespace

CameraShake::CameraShake() : shakeC(swing()), equakeC(swing()) {}

void CameraShake::start() {
    _camShake = *this;
}

void CameraShake::onDestroy() {
    _camShake = {};
}

void CameraShake::shake(Vec3 pos, Vec3 rot) {
    if (CameraShake* camera = camShake()) camera->startRoutine(camera->shaking(pos, rot, kShakeSeconds, false));
}

void CameraShake::earthquake(float duration) {
    if (CameraShake* camera = camShake()) camera->startRoutine(camera->shaking({0, 1, 0}, Vec3(0), duration, true));
}

Routine CameraShake::shaking(Vec3 posForce, Vec3 rotForce, float duration, bool quake) {
    float t = time().delta();
    while (t <= duration) {
        float c = 0;
        if (quake) {
            const bool edge = t < kQuakeEdge || duration - t < kQuakeEdge;
            // A 2 s quake reads the curve at 0.1 for t = 0.1, at 0.25 for t = 1 and at 0.9 for t =
            // 1.9.
            c = equakeC(edge ? std::fmod(t, 1.0f) : std::fmod(t - kQuakeEdge, 0.5f));
        } else {
            c = shakeC(t / duration);
        }
        // At the curve's top, 1, a jolt moves 0.5 * 8 = 4 times `posForce`.
        const Vec3 offset = posForce * (c - 0.5f) * (quake ? kQuakeForce : kShakeForce);
        const std::int64_t frame = time().frameCount();
        // A second shake in the same frame adds to the first.
        transform().setLocalPosition((setCurveTime == frame ? transform().localPosition() : kRest) + offset);
        if (!quake) transform().setLocalEulerAngles(rotForce * (c - 0.5f));
        setCurveTime = frame;
        t += time().delta();
        co_await nextFrame();
    }
    transform().setLocalPosition(kRest);
    transform().setLocalEulerAngles(Vec3(0));
}

}  // namespace ovandrel
