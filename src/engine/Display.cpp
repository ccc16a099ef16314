/*
 * Opens an SDL window or an in-memory surface, draws each camera's renderers into it and turns SDL
 * events into input events. A frame runs through render, which refits the area, clears and paints,
 * and then present, which shows the result; capture and screenshot render a frame of their own and
 * read it back. Pointer positions pass through toScreen, which relies on the area that refit last
 * stored. The held finger and the minimised state carry over from one event to the next, so that a
 * press gets its release and a pause its end.
 */
#include "engine/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Color.h"
#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Painter.h"
#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"

namespace ovandrel {
namespace {

// Set by the constructor and cleared by the destructor, for current() to hand out; it owns
// nothing.
Display* open = nullptr;

constexpr Color kBars = Color::rgb(0x5B3A29);
// What the desktop's frame and panels may take from the usable area.
constexpr float kDesktopShare = 0.92f;
// OpenGL's query for the name of what draws it.
constexpr unsigned kGlRenderer = 0x1F01;
// The names under which OpenGL drawn on the processor shows itself.
constexpr std::string_view kSoftwareOpenGl[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};

std::uint8_t byte(float channel) {
    // Clamping first keeps the result within 0 to 255; rounding takes 0.5 to 128, where a plain
    // cast would give 127.
    return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255));
}

// Only editing and navigation keys are mapped. For the rest handle pushes no key event; typed
// characters reach it as SDL_TEXTINPUT.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::del;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        default: return std::nullopt;
    }
}

// True when `renderer` draws through an OpenGL that is itself drawn on the processor, as on a machine without a usable
// GPU: SDL's own software renderer then does the same work for a fraction of the processor time.
bool onSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Tests for a prefix, so that SDL's OpenGL ES drivers, such as "opengles2", count as well.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
    // The renderer leaves its context current, so that OpenGL answers for it.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* named = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    // Without an answer the renderer counts as a hardware one and is kept.
    if (!named) return false;
    std::string name(reinterpret_cast<const char*>(named));
    // The names in kSoftwareOpenGl are lower case, so the driver's name must be too before the
    // search.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool software = std::any_of(std::begin(kSoftwareOpenGl), std::end(kSoftwareOpenGl),
                                      [&](std::string_view each) { return name.find(each) != std::string::npos; });
    if (software) logs::info("OpenGL is drawn in software here ({}); the game draws with SDL's own renderer", name);
    return software;
}

// The window's renderer: accelerated where there is a GPU, SDL's software renderer where there is none.
SDL_Renderer* rendererFor(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // A renderer asked for by name is kept, whatever draws it.
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && onSoftwareOpenGl(renderer)) {
        // SDL allows one renderer per window, so this one has to go before the software renderer
        // can be made.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        // The window's own framebuffer, as SDL would show it with the software renderer asked for by name, rather
        // than one that it would draw through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Still null when the software renderer fails too; openWindow then gives up.
    return renderer;
}

}  // namespace

// Takes ownership of what it is given. `window` is null for a headless display and `surface` is
// null for a window; other methods tell the two kinds apart by these.
Display::Display(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : window_(window),
      renderer_(renderer),
      surface_(surface),
      pictures_(std::make_unique<Pictures>(renderer)),
      painter_(std::make_unique<Painter>(renderer)) {
    open = this;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Gives area_ a value before the first frame, since events may need toScreen earlier than
    // render.
    refit();
}

Display::~Display() {
    // The pictures go first, and with them the token that tells owned pictures that their texture is still there.
    pictures_.reset();
    painter_.reset();
    // The renderer draws into the surface or window, so it is destroyed before either of them.
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        // Balances the SDL_InitSubSystem in openWindow; openHeadless makes no such call, so only a
        // display with a window does this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A display opened later may have taken the place already, and must then stay current.
    if (open == this) open = nullptr;
}

Display* Display::current() {
    return open;
}

std::unique_ptr<Display> Display::openWindow(const std::string& title) {
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logs::error("no video: {}", SDL_GetError());
        return nullptr;
    }
    // These bounds stand in when the desktop's usable area can't be queried.
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = usable.h * kDesktopShare;
    // The height is derived from the width again below, so the shape holds whichever side limits
    // it. If kNarrowest were 0.5, a usable 1920 x 1000 would give a height limit of 920, a width
    // of 460 and a window of 460 x 920.
    const float width = std::min(usable.w * kDesktopShare, height * Screen::kNarrowest);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                         static_cast<int>(width / Screen::kNarrowest), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logs::error("no window: {}", SDL_GetError());
        // Each failure from here on undoes the steps before it, as no Display exists yet whose
        // destructor could.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = rendererFor(window);
    if (!renderer) {
        logs::error("no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL can start with text input already on; it stays off until a text field calls
    // startTextInput.
    SDL_StopTextInput();
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<Display>(new Display(window, renderer, nullptr));
}

std::unique_ptr<Display> Display::openHeadless(Vec2 pixels) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        logs::error("no software renderer: {}", SDL_GetError());
        // The surface may exist although its renderer failed, and nothing else owns it yet.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Display>(new Display(nullptr, renderer, surface));
}

Vec2 Display::pixelSize() const {
    int width = 0;
    int height = 0;
    // Asks the renderer rather than the window, whose size is in points and can be smaller than
    // the pixels on dense screens.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Display::refit() {
    area_ = Screen::fit(pixelSize());
}

void Display::render() {
    if (minimised_) return;
    refit();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(kBars.r), byte(kBars.g), byte(kBars.b), 255);
    // Clears the whole output in the bars' colour; whatever the cameras leave uncovered outside
    // the area remains as bars.
    SDL_RenderClear(renderer_);
    const auto& cameras = Camera::all();
    // Fills drawn_ so that entry i holds the renderers for camera i; the loop below pairs them by
    // index.
    Renderer::see(cameras, drawn_);
    painter_->begin(area_);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // The background is forced opaque. A camera that does not clear draws over what the
        // cameras before it left.
        if (cameras[i]->clears) painter_->fill({Vec2(0), Screen::size()}, cameras[i]->background.withAlpha(1));
        for (Renderer* each : drawn_[i]) each->draw(*painter_, *cameras[i]);
    }
    painter_->flush();
}

void Display::present(double now) {
    if (minimised_) return;
    SDL_RenderPresent(renderer_);
    pictures_->letGoUnshown(now);
}

Image Display::capture() {
    // render returns at once while minimised, so the flag is lifted for this one frame and then
    // put back.
    const bool wasMinimised = std::exchange(minimised_, false);
    render();
    minimised_ = wasMinimised;
    const Vec2 size = pixelSize();
    Image image{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // Reads before any present, after which SDL no longer guarantees the contents of the target. A
    // row is width * 4 bytes, four to a pixel.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        // The empty image has width 0, by which screenshot recognises the failure.
        return {};
    }
    return image;
}

bool Display::screenshot(const std::filesystem::path& file) {
    Image image = capture();
    // The surface borrows the pixels of `image` instead of copying them, so `image` must outlive
    // it.
    SDL_Surface* shot = image.width > 0
                            ? SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                                 image.width * 4, SDL_PIXELFORMAT_RGBA32)
                            : nullptr;
    const bool written = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (!written) logs::warning("the screenshot {} was not written: {}", file.string(), SDL_GetError());
    return written;
}

Vec2 Display::toScreen(int x, int y) const {
    // Mouse positions come in window points, which differ from pixels on dense screens.
    Vec2 scale(1);
    // Without a window there are no points to convert, and the scale stays 1.
    if (window_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (width > 0 && height > 0) scale = pixelSize() / Vec2(static_cast<float>(width), static_cast<float>(height));
    }
    const Vec2 pixel = Vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
    const Vec2 local = (pixel - area_.min) / Screen::pixelScale();
    // SDL counts y downwards from the top, the screen upwards from the bottom. With area_.min at
    // (0, 100), a pixel scale of 2 and a screen height of 600, pixel (200, 300) becomes local
    // (100, 100) and then (100, 500).
    return {local.x, Screen::height() - local.y};
}

void Display::pumpEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input);
}

void Display::handle(const SDL_Event& event, Input& input) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            fingerDown_ = true;
            lastFinger_ = toScreen(event.button.x, event.button.y);
            // A drag may leave the window; its end must still arrive.
            SDL_CaptureMouse(SDL_TRUE);
            input.push({.kind = Kind::press, .position = lastFinger_});
            break;
        case SDL_MOUSEBUTTONUP:
            // Drops a release that has no press, including the one that comes after losing focus
            // has already ended the drag.
            if (event.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
            fingerDown_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            input.push({.kind = Kind::release, .position = toScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION: {
            if (!fingerDown_) break;
            const Vec2 to = toScreen(event.motion.x, event.motion.y);
            input.push({.kind = Kind::move, .position = to, .delta = to - lastFinger_});
            // Each delta starts where the last one ended: a press at x = 10 followed by moves to
            // 14 and 20 gives 4 and 6.
            lastFinger_ = to;
            break;
        }
        case SDL_MOUSEWHEEL:
            input.push({.kind = Kind::wheel, .delta = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode code = event.key.keysym.sym;
            // Escape on a keyboard and the Android back button both mean back.
            if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
                input.push({.kind = Kind::back});
            } else if (code == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
                char* pasted = SDL_GetClipboardText();
                if (pasted && *pasted) input.push({.kind = Kind::paste, .text = pasted});
                // SDL hands over the clipboard text for the caller to free, even when it is empty
                // and nothing was pushed.
                SDL_free(pasted);
            } else if (const auto key = keyOf(code)) {
                input.push({.kind = Kind::key, .key = *key});
            }
            break;
        }
        case SDL_TEXTINPUT: input.push({.kind = Kind::text, .text = event.text.text}); break;
        case SDL_TEXTEDITING:
            input.push({.kind = Kind::composition, .text = event.edit.text, .cursor = event.edit.start});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: input.push({.kind = Kind::focus, .on = true}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger held while the window goes away would otherwise stay down for good.
                    if (fingerDown_) {
                        fingerDown_ = false;
                        SDL_CaptureMouse(SDL_FALSE);
                        // A focus event carries no position, so the finger is released where it
                        // was last seen, ahead of the loss of focus itself.
                        input.push({.kind = Kind::release, .position = lastFinger_});
                    }
                    input.push({.kind = Kind::focus, .on = false});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    input.push({.kind = Kind::pause, .on = true});
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also reports a restore when a maximised window returns to its normal
                    // size; only one that ends a minimise may end the pause.
                    if (minimised_) input.push({.kind = Kind::pause, .on = false});
                    minimised_ = false;
                    break;
                // Refits at once, so that pointer events handled before the next render are
                // already mapped with the new area.
                case SDL_WINDOWEVENT_SIZE_CHANGED: refit(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void Display::startTextInput(const Rect& where) {
    const float scale = Screen::pixelScale();
    // SDL's rectangle starts at its top edge, which is max.y here because screen points count
    // upwards.
    const SDL_Rect rect{static_cast<int>(area_.min.x + where.min.x * scale),
                        static_cast<int>(area_.min.y + (Screen::height() - where.max.y) * scale),
                        static_cast<int>(where.size().x * scale), static_cast<int>(where.size().y * scale)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Display::stopTextInput() {
    SDL_StopTextInput();
}

}  // namespace ovandrel
