#pragma once

#include <initializer_list>
#include <vector>

#include "base/Color.h"

namespace ovandrel {

/// A colour that changes over 0 to 1 through keys of colour and keys of opacity, blended in a straight line between
/// keys and held beyond the first and last.
class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas = {});

    /// The colour at `time`; white when there are no colour keys, opaque when there are no opacity keys.
    Color evaluate(float time) const;
    Color operator()(float time) const { return evaluate(time); }

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace ovandrel
