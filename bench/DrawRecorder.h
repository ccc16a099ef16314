#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ovandrel::bench {

/// Keeps every drawing call that the game makes to SDL during one frame, so that the same quads can be drawn again
/// by bare SDL calls, with no game in between, on the same renderer and textures. The calls are caught at link time
/// (`--wrap`), so the game itself is measured unchanged.
class DrawRecorder {
public:
    struct Clear {
        SDL_Color colour;
    };
    struct Clip {
        std::optional<SDL_Rect> rect;
    };
    struct Geometry {
        SDL_Texture* texture;
        std::vector<float> xy;
        std::vector<SDL_Color> colours;
        std::vector<float> uv;
        std::vector<int> indices;
    };
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        SDL_Color mod;
        SDL_BlendMode blend;
    };
    struct Fill {
        SDL_FRect rect;
        SDL_Color colour;
        SDL_BlendMode blend;
    };
    using Call = std::variant<Clear, Clip, Geometry, Copy, Fill>;

    static DrawRecorder& instance();

    /// Starts keeping the calls, forgetting those kept before.
    void start();
    void stop() { recording_ = false; }
    bool recording() const { return recording_; }

    /// Draws the kept calls on `renderer` and shows them, as a bare SDL program would.
    void replay(SDL_Renderer* renderer) const;

    /// Draws each kept call alone and times it; the `count` costliest, described, slowest first.
    std::vector<std::pair<double, std::string>> costliest(SDL_Renderer* renderer, std::size_t count) const;

    std::size_t quads() const;
    SDL_Renderer* renderer() const { return renderer_; }

    void keep(SDL_Renderer* renderer, Call call);

private:
    static void draw(SDL_Renderer* renderer, const Call& call);
    static std::string describe(const Call& call);

    bool recording_ = false;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Call> calls_;
};

}  // namespace ovandrel::bench
