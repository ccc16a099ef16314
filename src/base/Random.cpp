/*
 * Every draw goes through `next()`, which uses up scripted values before it advances the seeded
 * state. A run therefore repeats only if the same draws are made in the same order.
 */
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace ovandrel {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

Random& Random::game() {
    static Random dice(freshSeed());
    return dice;
}

void Random::seedGame(std::uint64_t seed) {
    // Replaces the whole generator, so scripted values not yet drawn are dropped too.
    game() = Random(seed);
}

float Random::value() {
    // `next()` stays below 1 by chance, but narrowing to float can round up to 1.
    return static_cast<float>(next());
}

float Random::between(float low, float high) {
    return lerp(low, high, value());
}

int Random::range(int low, int end) {
    if (end <= low) return low;
    const std::int64_t count = std::int64_t{end} - low;
    const auto index = static_cast<std::int64_t>(next() * static_cast<double>(count));
    // A draw of 1 would reach `end`: range(0, 6) would give 6, so it is held at 5.
    return static_cast<int>(low + std::min(index, count - 1));
}

Vec2 Random::insideUnitCircle() {
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    // Each point takes two draws, radius first.
    const float radius = std::sqrt(value());
    const float angle = 2 * kPi * value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::script(std::initializer_list<float> values) {
    scripted_.insert(scripted_.end(), values);
}

double Random::next() {
    if (!scripted_.empty()) {
        const float value = scripted_.front();
        scripted_.pop_front();
        return value;
    }
    // SplitMix64; the top 53 bits fill a double.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace ovandrel
