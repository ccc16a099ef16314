/*
 * Plays a headless game from lines of text. A line is split into words, its target is looked up
 * among the objects of the scenes, and the command becomes input events and frames of game time.
 * Time moves only through step, which first lets outstanding network answers arrive, then advances
 * the scripted clock and runs one frame, so a script plays alike on a slow machine and a fast one.
 * A line that cannot be carried out throws ScriptError, a request left unanswered too long throws
 * ServerHang, and a stop signal throws GameStopped.
 */
#include "app/ScriptPlayer.h"

#include <glm/common.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/scripted/ScriptedClock.h"
#include "server/NetClient.h"
#include "server/TcpNetwork.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

// In seconds. The scripted clock and the engine both move by this amount, which keeps them in
// step.
constexpr double kFrame = 1.0 / ScriptPlayer::kFramesPerSecond;
// A tap is a press and a lift a few frames apart, as a finger makes it.
constexpr int kTapFrames = 3;
// The way is cut into this many moves, one a frame, so that the game sees a finger travel and not
// jump.
constexpr int kDragSteps = 12;
// Real time, unlike the other pauses here: the sleep between two looks at the network.
constexpr auto kNetworkPoll = std::chrono::milliseconds(1);
// A reader taps on through a dialogue: a line typed out at once by the first tap, then the next line.
constexpr int kReadLimit = 400;
constexpr double kReadPause = 0.25;

struct Words {
    std::string command;
    std::vector<std::string> arguments;
};

// Splits a line into words; a word in double quotes keeps its quotes and its spaces.
Words split(std::string_view line) {
    Words words;
    std::size_t at = 0;
    std::vector<std::string> all;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size()) break;
        std::size_t end = at;
        // A quote counts only at the start of a word. In: tap "New game", the second word is "New
        // game" with its quotes, by which find knows to look for a label's text.
        if (line[at] == '"') {
            end = line.find('"', at + 1);
            if (end == std::string_view::npos) throw ScriptError("a quote is not closed");
            ++end;
        } else {
            while (end < line.size() && line[end] != ' ') ++end;
        }
        all.emplace_back(line.substr(at, end - at));
        at = end;
    }
    // A blank line gives an empty command, which run passes over.
    if (all.empty()) return words;
    words.command = all.front();
    words.arguments.assign(all.begin() + 1, all.end());
    return words;
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    // The whole text must be a number: "1.5" is read, "1.5s" and an empty text are not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "360,640" is a point. A quoted text with a comma in it is not, since its first half starts with
// a quote and fails as a number, so find goes on to look for a label.
std::optional<Vec2> point(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = number(text.substr(0, comma));
    const auto y = number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

void need(const Words& words, std::size_t count, const char* usage) {
    if (words.arguments.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

double seconds(std::string_view text) {
    const auto value = number(text);
    if (!value || *value < 0) throw ScriptError("\"" + std::string(text) + "\" is not a number of seconds");
    return *value;
}

bool underUi(const GameObject& object) {
    return UiRoot::of(object) != nullptr;
}

// Where a thing of the world shows, in screen points: around every picture drawn for it and its parts.
Rect worldBox(GameObject& object) {
    const Camera* camera = Camera::main();
    if (!camera) return {};
    std::optional<Rect> box;
    for (const Renderer* renderer : object.getComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->bounds();
        const Vec2 a(camera->worldToScreenPoint(bounds.min));
        const Vec2 b(camera->worldToScreenPoint(bounds.max));
        // The corner that is least in the world need not be least on the screen, so the two are
        // put in order again after projection.
        const Rect piece{glm::min(a, b), glm::max(a, b)};
        // A piece without size is left out, or its position would stretch the box to where nothing
        // shows.
        if (piece.empty()) continue;
        box = box ? box->united(piece) : piece;
    }
    return box.value_or(Rect{});
}

// Where an object shows, in screen points; empty when it has nothing to show.
Rect screenBox(GameObject& object) {
    if (underUi(object)) {
        // The UI's own list of shown items decides; an object that is not on it has no box, and
        // checkReachable then refuses it.
        for (const UiRoot::ShownItem& item : UiRoot::shownItems())
            if (item.object == &object) return item.box;
        return {};
    }
    return worldBox(object);
}

// Where a finger aims at an object: a farm object at its own touch box, which its name tag and bubble stand above,
// anything else at the middle of what shows.
Vec2 aimAt(GameObject& object) {
    const Camera* camera = Camera::main();
    const Collider* touched = object.getComponent<Collider>();
    // UI objects, and world objects without a collider, are aimed at by the middle of their screen
    // box. So is everything while there is no main camera to project a touch box with.
    if (underUi(object) || !camera || !touched) return screenBox(object).centre();
    const Bounds bounds = touched->bounds();
    return Vec2(camera->worldToScreenPoint((bounds.min + bounds.max) * 0.5f));
}

std::string shownText(const GameObject& object) {
    const Label* label = object.getComponent<Label>();
    return label ? label->plainText() : std::string();
}

// True for the same object, or when one is an ancestor of the other; two children of one parent
// are not related. Both walks start at the object itself.
bool related(const GameObject& a, const GameObject& b) {
    for (const Transform* at = &a.transform(); at; at = at->parent())
        if (&at->gameObject() == &b) return true;
    for (const Transform* at = &b.transform(); at; at = at->parent())
        if (&at->gameObject() == &a) return true;
    return false;
}

std::string describe(const GameObject& object) {
    return "\"" + object.name() + "\"";
}

// The device's own language, as its locale would tell it, for a game language code.
void speakAsDevice(const std::string& language) {
    if (language.empty()) return;
    // Any code but "jp" and "zh-tw" comes out as English.
    const char* locale = language == "jp" ? "ja_JP.UTF-8" : language == "zh-tw" ? "zh_TW.UTF-8" : "en_US.UTF-8";
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own locale has no say.
    setenv("LC_ALL", locale, 1);
}

}  // namespace

// The seed and the locale are set before the Game is built, because its constructor already loads
// the first scene. The step at the end plays one drawn frame, so a script starts on a screen that
// has been rendered; a stop signal or a silent server can therefore throw from here.
ScriptPlayer::ScriptPlayer(Options options) : hangLimit_(options.hangSeconds) {
    Random::seedGame(options.seed);
    speakAsDevice(options.language);
    auto clock = std::make_unique<ScriptedClock>();
    if (options.at) clock->set(*options.at);
    // The clock itself goes to the Game with the setup; this plain pointer is kept to advance it
    // and must not be used once the Game is gone.
    clock_ = clock.get();
    Game::Setup setup{
        .options = {.dataFolder = options.dataFolder, .server = options.server, .webAddress = options.webAddress},
        .headless = true,
        .headlessPixels = options.pixels,
        .clock = std::move(clock)};
    game_ = std::make_unique<Game>(std::move(setup));
    step(true);
}

ScriptPlayer::~ScriptPlayer() = default;

// Names the first thing still outstanding, for the message of ServerHang, or gives null when
// nothing is. TcpNetwork is asked only after exists has said that there is one.
const char* ScriptPlayer::awaited() const {
    using MorvaneConnection::NetClient;
    using MorvaneConnection::TcpNetwork;
    if (game_->platform().http.running() > 0) return "a web request";
    if (TcpNetwork::exists() && TcpNetwork::instance().keyLoading()) return "the key exchange";
    if (NetClient::waiting() > 0 || (TcpNetwork::exists() && TcpNetwork::instance().awaitingReply()))
        return "a game-server request";
    return nullptr;
}

void ScriptPlayer::awaitAnswers() {
    // Frames of no time let the replies in; the game sees the answer come at once, however busy the machine is.
    const auto begun = std::chrono::steady_clock::now();
    while (const char* waiting = awaited()) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - begun;
        // Measured on the steady clock, since the scripted clock stands still during this loop and
        // could never reach a limit.
        if (waited > hangLimit_)
            throw ServerHang(std::string(waiting) + " had no answer after " + std::to_string(int(waited.count())) +
                             " s of real time");
        game_->frame(0, false);
        // Without this check a stop signal would go unheard until the answer came or the limit ran
        // out.
        endIfStopped();
        std::this_thread::sleep_for(kNetworkPoll);
    }
}

void ScriptPlayer::step(bool drawn) {
    // With serverSilent_ set, frames go on while requests are unanswered, so game time can pass
    // during them.
    if (!serverSilent_) awaitAnswers();
    // The clock moves before the frame, so that whatever reads it during the frame finds the new
    // time.
    clock_->advance(kFrame);
    game_->frame(static_cast<float>(kFrame), drawn);
    endIfStopped();
}

void ScriptPlayer::endIfStopped() {
    if (Game::stopRequested()) throw GameStopped("the system asked the game to end");
}

void ScriptPlayer::wait(double seconds) {
    pass(seconds, true);
}

void ScriptPlayer::pass(double seconds, bool drawLast) {
    // Time is rounded up to whole frames, and 0 seconds plays none. The small tolerance absorbs
    // the error of adding up fractions: a tap's three frames stay three and do not become four.
    for (double waited = 0; waited < seconds - 1e-9; waited += kFrame) {
        // True on the frame that completes the time: of three frames, the third. Only that one may
        // be drawn, which spares the rendering of pictures nobody looks at.
        const bool last = waited + kFrame >= seconds - 1e-9;
        step(drawLast && last);
    }
}

// Coordinates are tried first and give a point without an object. Otherwise a quoted word is
// compared with the labels' text and a bare one with the objects' names, in full and not in part.
// When nothing matches, the target has no object.
ScriptPlayer::Target ScriptPlayer::find(std::string_view named) const {
    if (const auto at = point(named)) return {nullptr, *at};
    GameObject* found = nullptr;
    const bool byText = named.size() >= 2 && named.front() == '"' && named.back() == '"';
    const std::string_view text = byText ? named.substr(1, named.size() - 2) : named;
    Engine::instance().scenes().eachObject([&](GameObject& object) {
        // The first active match wins; the visit goes on through the remaining objects, so later
        // ones are turned away here.
        if (found || !object.activeInHierarchy()) return;
        if (byText ? shownText(object) == text : object.name() == text) found = &object;
    });
    if (!found) return {};
    return {found, aimAt(*found)};
}

ScriptPlayer::Target ScriptPlayer::findShown(std::string_view named) const {
    Target target = find(named);
    // Coordinates have no object either, so they are told apart from a failed search by parsing
    // the word again.
    if (!target.object && !point(named)) throw ScriptError(std::string(named) + " is not shown");
    checkReachable(target, named);
    return target;
}

void ScriptPlayer::checkReachable(const Target& target, std::string_view named) const {
    // Plain coordinates are taken as given: a script may touch any point, even an empty one.
    if (!target.object) return;
    const Rect box = screenBox(*target.object);
    if (box.empty()) throw ScriptError(std::string(named) + " has no size on screen");
    const Rect screen{{0, 0}, Screen::size()};
    if (!screen.contains(target.point)) throw ScriptError(std::string(named) + " lies off the screen");
    GameObject* hit = UiRoot::hitTest(target.point);
    // The hit may be a part of the target or something that contains it, such as a label and the
    // button around it; anything else lies on top. This holds for world objects under a panel too.
    if (hit && !related(*hit, *target.object))
        throw ScriptError(std::string(named) + " is covered by " + describe(*hit));
    // For a world object no hit is the good case: no UI stands between the finger and it.
    if (!hit && underUi(*target.object)) throw ScriptError(std::string(named) + " does not take touches");
}

void ScriptPlayer::tap(const Target& target) {
    hold(target, kTapFrames * kFrame);
}

// The press has a frame of its own before the time starts, and the release one after it. A tap is
// therefore five frames: one, three held, and one drawn.
void ScriptPlayer::hold(const Target& target, double seconds) {
    Input& input = game_->engine().input();
    input.press(target.point);
    step(false);
    pass(seconds, false);
    input.release(target.point);
    step(true);
}

void ScriptPlayer::drag(const Target& from, const Target& to) {
    Input& input = game_->engine().input();
    input.press(from.point);
    step(false);
    for (int i = 1; i <= kDragSteps; ++i) {
        // From x 0 to x 120 the finger moves 10 a frame. Counting starts at 1 because the press
        // was already at the start, and the twelfth move lands exactly on the end, where the
        // release follows.
        input.move(lerp(from.point, to.point, static_cast<float>(i) / kDragSteps));
        step(false);
    }
    input.release(to.point);
    step(true);
}

// With no dialogue running this does nothing and takes no time. The tap goes to the middle of the
// screen as a plain point, so it is not checked for what lies there.
void ScriptPlayer::read() {
    const auto talking = [] { return DialogWindow::instance() && DialogWindow::instance()->running(); };
    for (int taps = 0; talking(); ++taps) {
        if (taps >= kReadLimit) throw ScriptError("the dialogue still runs after " + std::to_string(taps) + " taps");
        tap({nullptr, Screen::size() / 2.0f});
        wait(kReadPause);
    }
}

void ScriptPlayer::until(std::string_view named) {
    // The target is looked for before each frame, so one that already shows costs no time. The
    // limit counts game time, not real time.
    for (double waited = 0; waited < kUntilLimit; waited += kFrame) {
        const Target target = find(named);
        if (target.object) return;
        step(false);
    }
    throw ScriptError(std::string(named) + " did not show within " + std::to_string(int(kUntilLimit)) + " seconds");
}

std::string ScriptPlayer::list() const {
    Json shown = Json::array();
    for (const UiRoot::ShownItem& item : UiRoot::shownItems()) {
        Json entry = Json::object();
        entry.set("name", item.object->name());
        if (!item.text.empty()) entry.set("text", item.text);
        entry.set("box", Json::array({item.box.min.x, item.box.min.y, item.box.max.x, item.box.max.y}));
        entry.set("touch", item.takesTouches);
        shown.push(entry);
    }
    // Things of the world follow the UI's items. They have no text entry, and those wholly off the
    // screen are left out.
    for (const Collider* collider : Collider::all()) {
        GameObject& object = collider->gameObject();
        const Rect box = worldBox(object);
        if (box.empty() || !box.overlaps({{0, 0}, Screen::size()})) continue;
        Json entry = Json::object();
        entry.set("name", object.name());
        entry.set("box", Json::array({box.min.x, box.min.y, box.max.x, box.max.y}));
        // Touchable when no UI takes a touch at the middle of the box.
        entry.set("touch", UiRoot::hitTest(box.centre()) == nullptr);
        shown.push(entry);
    }
    return shown.dump();
}

// Gives back the text to print, which is empty for every command but list and state. Words are
// counted before anything is touched, so a malformed line changes nothing in the game.
std::string ScriptPlayer::run(std::string_view line) {
    const Words words = split(line);
    if (words.command.empty() || words.command.front() == '#') return {};
    const std::string& command = words.command;
    if (command == "tap") {
        need(words, 1, "tap T");
        tap(findShown(words.arguments[0]));
    } else if (command == "hold") {
        need(words, 2, "hold T SECONDS");
        hold(findShown(words.arguments[0]), seconds(words.arguments[1]));
    } else if (command == "drag") {
        need(words, 2, "drag T T");
        drag(findShown(words.arguments[0]), find(words.arguments[1]));
    } else if (command == "type") {
        if (words.arguments.empty()) throw ScriptError("usage: type TEXT");
        // Taken from the raw line, not from the words, so that quotes and repeated spaces are
        // typed as written. The 5 steps over the four letters and one space.
        const std::string rest(line.substr(line.find("type") + 5));
        game_->engine().input().push({.kind = InputEvent::Kind::text, .text = rest});
        step(true);
    } else if (command == "back") {
        need(words, 0, "back");
        game_->engine().input().push({.kind = InputEvent::Kind::back});
        step(true);
    } else if (command == "wait") {
        need(words, 1, "wait SECONDS");
        wait(seconds(words.arguments[0]));
    } else if (command == "until") {
        need(words, 1, "until T");
        until(words.arguments[0]);
    } else if (command == "read") {
        need(words, 0, "read");
        read();
    } else if (command == "list") {
        need(words, 0, "list");
        return list();
    } else if (command == "state") {
        need(words, 0, "state");
        return Json::parse(SaveData::saveText()).dump();
    } else if (command == "shot") {
        need(words, 1, "shot FILE.png");
        if (!game_->display().screenshot(words.arguments[0]))
            throw ScriptError("could not write " + words.arguments[0]);
    } else {
        throw ScriptError("unknown command \"" + command + "\"");
    }
    return {};
}

}  // namespace ovandrel
