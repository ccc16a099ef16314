#pragma once

#include <string>

namespace ovandrel {

/// The farm's sorting layers: one "s" layer for each depth step of the objects that must not overlap, the lower on
/// the screen the further in front, and a top layer for what the finger holds.
class FarmLayers {
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kLastStep = 40;
    static constexpr const char* kTop = "Top";
    /// Food lying on the ground, behind every creature that stands on it.
    static constexpr const char* kFeed = "Feed";

    /// The name of the layer of one depth step.
    static std::string step(int number) { return "s" + std::to_string(number); }

    /// Makes the layers known, behind one another in order; a second call changes nothing.
    static void install();
    static int topLayer();
};

}  // namespace ovandrel
