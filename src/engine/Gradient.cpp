/*
 * Sorts both key lists once, at construction, so that `blend` can find the keys around a time by
 * binary search. Colour and opacity are blended separately and joined at the end, so their keys
 * need not share times.
 */
#include "engine/Gradient.h"

#include <algorithm>

#include "base/Math.h"

namespace ovandrel {
namespace {

template <class Key, class Value, class Read>
Value blend(const std::vector<Key>& keys, float time, Value none, Read read) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Key& each) { return at < each.time; });
    // The returns above leave `time` strictly inside the keys, so both neighbours exist. Between
    // keys at 0.2 and 0.6, a time of 0.3 gives 0.1 / 0.4 = 0.25.
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    return lerp(read(a), read(b), span > 0 ? (time - a.time) / span : 1);
}

}  // namespace

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas)
    : colors_(colors), alphas_(alphas) {
    // Stable, so that keys with the same time keep their given order; two such keys make a hard
    // step.
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float time) const {
    const Color color = blend(colors_, time, kWhite, [](const ColorKey& key) { return key.color; });
    const float alpha = blend(alphas_, time, 1.0f, [](const AlphaKey& key) { return key.alpha; });
    return color.withAlpha(alpha);
}

}  // namespace ovandrel
