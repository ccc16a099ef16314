#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"

namespace ovandrel {

/// One piece of a rig: the drawings it can show, where it hangs on its parent and the point it turns about, in the
/// units of the drawings (y down).
struct RigPart {
    std::string name;
    /// Index into the rig's parts; -1 hangs it in the frame.
    int parent = -1;
    int order = 0;
    /// Variant to resource name; "{character}" stands for a figure's folder.
    std::vector<std::pair<std::string, std::string>> files;
    std::string defaultVariant;
    Vec2 size{0};
    Vec2 pivot{0};
    Vec2 position{0};

    /// The resource name of a variant; none when the part has no such drawing.
    const std::string* file(std::string_view variant) const;
};

/// Keyframes of one part over a clip: each list is [time, value], linear between keys and held past the ends.
struct RigTrack {
    int part = 0;
    std::vector<std::pair<float, float>> rotation;
    std::vector<std::pair<float, Vec2>> offset;
    std::vector<std::pair<float, Vec2>> scale;
    /// Steps: the part shows that variant from that time on.
    std::vector<std::pair<float, std::string>> swap;
};

struct RigClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<RigTrack> tracks;

    const RigTrack* track(int part) const;
};

/// How one look changes a part: another place, size or drawing, or none at all.
struct RigLayoutPart {
    std::optional<Vec2> position;
    std::optional<Vec2> scale;
    std::optional<std::string> variant;
    bool hide = false;
};

/// A drawing laid over the rig on demand, such as the sickness overlay.
struct RigOverlay {
    std::string name;
    std::string file;
    Vec2 position{0};
    int parent = -1;
};

/// A colour slot of the part drawings: its default, and for a tone the base and rule it follows from.
struct RigSlot {
    std::string name;
    std::string defaultColor;
    std::string from;
    std::string rule;
    std::string fallback;
};

/// An animated rig read from its file: parts, looks, clips and the choice of clip by the animator's parameters. One
/// rig serves every sheep; another serves the walking characters.
class Rig {
public:
    /// The sheep's rig and the characters' figure, each read once.
    static const Rig& sheep();
    static const Rig& figure();

    /// Reads `file` of `folder` ("Art/Sheep/"); a rig that cannot be read is logged and has no parts.
    static Rig read(const std::string& folder, std::string_view file);

    std::string folder;
    Vec2 canvas{0};
    Vec2 ground{0};
    bool facesRight = false;
    /// World units across the frame.
    float unitsWide = 0;

    std::vector<RigPart> parts;
    std::vector<RigClip> clips;
    std::map<std::string, std::map<std::string, RigLayoutPart>, std::less<>> layouts;
    /// Template id suffix to layout name.
    std::vector<std::pair<std::string, std::string>> templates;
    std::vector<std::string> optional;
    std::vector<RigOverlay> overlays;
    std::vector<RigSlot> slots;
    /// Rule name to the colour it mixes towards and how far.
    std::map<std::string, std::pair<std::string, double>, std::less<>> toneRules;
    /// Character id to its folder, for figures.
    std::map<std::string, std::string, std::less<>> characters;

    std::string defaultClip;
    std::string overlayClip;
    Vec2 overlayEvery{0};
    /// Parameter to clip, in the order in which they win.
    std::vector<std::pair<std::string, std::string>> priority;

    int partIndex(std::string_view name) const;
    const RigClip* clip(std::string_view name) const;
    bool isOptional(std::string_view part) const;
};

}  // namespace ovandrel
