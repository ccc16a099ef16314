#pragma once

#include <vector>

#include "platform/Sharing.h"

namespace ovandrel {

/// Sharing that keeps every picture it is given, for a test to look at, and answers as the test says.
class ScriptedSharing final : public Sharing {
public:
    struct Kept {
        RgbaImage picture;
        /// The gallery name; empty for a share.
        std::string name;
    };

    void saveToGallery(const RgbaImage& picture, const std::string& name, Done done) override;
    void share(const RgbaImage& picture, Done done) override;

    /// What every request answers; empty for success.
    std::string failure;
    std::vector<Kept> gallery;
    std::vector<Kept> shared;
};

}  // namespace ovandrel
