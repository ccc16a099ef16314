/*
 * Does arithmetic on colours channel by channel, opacity included, and can run at compile time.
 * Nothing here clamps, so a sum or a difference may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace ovandrel {

/// Red, green, blue and opacity, each from 0 to 1. Blend two with `lerp`; multiply two to tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        // Shifting and then masking isolates one byte: 0xFF8000 gives r = 255 / 255 = 1, g = 128 /
        // 255 and b = 0. Bits above the low 24 are ignored.
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// White rather than black, so a blend from `kWhite` changes only the opacity.
constexpr Color kClear{1, 1, 1, 0};

}  // namespace ovandrel
