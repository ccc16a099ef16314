#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "base/Math.h"

namespace ovandrel {

/// A small generator for the game's dice, the same on every machine for one seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    /// The game's own dice, shared by everything that rolls them on the main thread. Seeded afresh at start-up,
    /// or with a given seed by the script player and the tests, so that a run can be played again.
    static Random& game();
    static void seedGame(std::uint64_t seed);

    /// Uniform from 0 to 1, both included.
    float value();
    /// Uniform from `low` to `high`, both included.
    float between(float low, float high);
    /// A whole number from `low` up to, but without, `end`; `low` when there is none.
    int range(int low, int end);
    Vec2 insideUnitCircle();

    /// Loads the dice: the next draws take these values from 0 to 1, in order, before chance resumes.
    void script(std::initializer_list<float> values);

private:
    double next();

    std::uint64_t state_;
    std::deque<float> scripted_;
};

}  // namespace ovandrel
