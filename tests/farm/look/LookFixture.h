#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ImagePixels.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace ovandrel {

/// The shipped art, a headless display and a camera on the world's origin, white behind.
class LookFixture : public EngineFixture {
protected:
    LookFixture() {
        Resources::setRoot(OVANDREL_RESOURCES);
        Random::seedGame(7);
        GameObject& eye = GameObject::create("camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();
        camera->clears = true;
    }

    /// How many pixels of `a` and `b` differ clearly in some channel, as a share of those that are not background
    /// in either.
    static float differingShare(const Image& a, const Image& b) {
        int drawn = 0;
        int differing = 0;
        constexpr int kClearly = 48;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            const std::uint32_t x = a.rgba[i];
            const std::uint32_t y = b.rgba[i];
            if (isBlank(x) && isBlank(y)) continue;
            ++drawn;
            for (int shift = 0; shift < 24; shift += 8) {
                const int p = static_cast<int>(x >> shift & 0xFF);
                const int q = static_cast<int>(y >> shift & 0xFF);
                if (std::abs(p - q) > kClearly) {
                    ++differing;
                    break;
                }
            }
        }
        return drawn > 0 ? static_cast<float>(differing) / static_cast<float>(drawn) : 1.0f;
    }

    std::unique_ptr<Display> display = Display::openHeadless();
    Camera* camera = nullptr;
};

}  // namespace ovandrel
