#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// Fits a widget laid out for a 9:16 screen to a wider one, once, as it starts: it stretches the widget, or
/// spreads its children, by how much wider the screen is. The screen is measured once for the whole game.
class AspectRatioFixer : public Component {
public:
    enum class fixerType {
        scaleThis = 0,
        scaleThisAndChildren = 1,
        repositionChildren = 2,
        scaleThisAndRepositionChildren = 3
    };
    enum class orientationType { vertical = 0, horizontal = 1 };

    /// The shape laid out for, and the least shape that counts as wider.
    static constexpr float kDesignRatio = 0.5625f;
    static constexpr float kWiderThan = 0.563f;

    fixerType type = fixerType::scaleThis;
    orientationType orientation = orientationType::vertical;

    static float fixRate() { return _fixRate; }
    static bool needFix() { return _needFix; }

protected:
    void start() override;

private:
    void scaleThis();
    void repositionChildren();

    static inline bool init = false;
    static inline bool _needFix = false;
    static inline float _fixRate = 1;
};

}  // namespace ovandrel
