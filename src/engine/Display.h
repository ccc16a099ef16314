#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "engine/Pictures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace ovandrel {

class Input;
class Painter;
class Renderer;

/// Where the game is drawn: a window, or for tests and scripted play a picture in memory of the same kind. It fits
/// the screen (`Screen`) into itself with bars where the shape calls for them, and draws what the cameras see.
class Display {
public:
    /// A resizable window, as large as fits the desktop in portrait, sharp at any pixel density. None, with an error
    /// logged, when there is no video.
    static std::unique_ptr<Display> openWindow(const std::string& title);
    static constexpr Vec2 kHeadlessPixels{720, 1280};
    /// A display without a window, of `pixels` device pixels.
    static std::unique_ptr<Display> openHeadless(Vec2 pixels = kHeadlessPixels);

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// The display that is open, if any.
    static Display* current();

    Painter& painter() { return *painter_; }
    Pictures& pictures() { return *pictures_; }

    /// Size in device pixels.
    Vec2 pixelSize() const;
    /// The screen's area within it, in device pixels from the top left.
    const Rect& area() const { return area_; }

    /// Draws everything that the cameras see; nothing while minimised.
    void render();
    /// Shows what was drawn at `now` seconds of unscaled time, and lets go of the art that the interface has not
    /// shown for a while.
    void present(double now);
    /// Draws a frame and reads it back, bars and all.
    Image capture();
    /// Draws a frame and writes it, bars and all, to a PNG file. False when it could not be written.
    bool screenshot(const std::filesystem::path& file);

    /// Passes the window's events to `input` and keeps up with its size, focus and state.
    void pumpEvents(Input& input);
    bool quitRequested() const { return quitRequested_; }
    bool minimised() const { return minimised_; }

    /// Turns the input method on for a text field at `where` (screen points), or off.
    void startTextInput(const Rect& where);
    void stopTextInput();

private:
    Display(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);

    void refit();
    void handle(const SDL_Event& event, Input& input);
    Vec2 toScreen(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Painter> painter_;
    Rect area_;
    bool quitRequested_ = false;
    bool minimised_ = false;
    bool fingerDown_ = false;
    Vec2 lastFinger_{0};
    std::vector<std::vector<Renderer*>> drawn_;
};

}  // namespace ovandrel
