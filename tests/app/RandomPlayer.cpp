#include "app/RandomPlayer.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Game.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "server/GameServer.h"
#include "state/SaveData.h"
#include "ui/UiRoot.h"
#include "widgets/CloseParentObject.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/Loading.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel::testing {
namespace {

using MorVaneLogin::GameServer;

constexpr std::size_t kRecentSteps = 12;
constexpr std::size_t kFaultLimit = 20;
// A login or a scene change takes a few seconds of game time; a return waits this long for the farm.
constexpr double kArrivalLimit = 90;
// How long a close button has to take its panel away.
constexpr double kClosingTime = 1.5;
constexpr const char* kCurrencies[] = {"coin", "gem", "tickC", "tickG"};
constexpr int kSoldStatus = 99;
// Words a player might type: none of them is a text key.
constexpr const char* kTyped[] = {"Mia", "Farmer Jo", "1234", "a  b", "ñandú", "羊飼い", "x'); --", "%s%n"};

// The chooser's weights, out of 100: taps most of all, now and then the rest.
struct Weights {
    int tap = 62, hold = 8, drag = 9, back = 6, type = 5, wait = 7, close = 2, leave = 1;
};

std::set<std::string> readTextKeys() {
    std::set<std::string> keys;
    std::set<std::string> texts;
    for (const char* language : {"en", "jp", "zh-tw"}) {
        std::ifstream file(std::string(OVANDREL_RESOURCES) + "/Text/" + language + ".json");
        std::stringstream text;
        text << file.rdbuf();
        const Json table = Json::parse(text.str());
        for (const auto& member : table.members()) {
            if (std::string(language) == "en") keys.insert(member.first);
            if (member.second.isString()) texts.insert(member.second.asString());
        }
    }
    // A key that is also somebody's text would be shown rightly.
    for (const std::string& text : texts) keys.erase(text);
    return keys;
}

std::int64_t accountNumber() {
    std::string pid = GameServer::playerInfo().pid;
    pid.erase(std::remove(pid.begin(), pid.end(), '.'), pid.end());
    return pid.empty() ? 0 : std::stoll(pid);
}

/// What one side keeps of a farm, in a form both sides can be told in.
struct FarmRecord {
    std::map<std::string, long long> currencies;
    std::map<int, int> sheep;  // id to status
    std::map<int, std::string> plots;
    std::map<std::string, long long> goods;

    bool operator==(const FarmRecord&) const = default;
};

template <class Map>
std::string told(const Map& map) {
    std::ostringstream out;
    for (const auto& [key, value] : map) out << key << "=" << value << " ";
    return out.str();
}

std::string told(const FarmRecord& record) {
    return "currencies " + told(record.currencies) + "| sheep " + told(record.sheep) + "| plots " + told(record.plots) +
           "| goods " + told(record.goods);
}

FarmRecord clientRecord() {
    FarmRecord record;
    // The game books what it spends and earns itself, as the HUD shows it; the server's login figures are only
    // where it starts.
    const SaveData& save = SaveData::instance();
    const int balances[] = {save.coin, save.gem, save.ticketC, save.ticketG};
    for (std::size_t i = 0; i < std::size(kCurrencies); ++i) record.currencies[kCurrencies[i]] = balances[i];
    for (const auto& pet : GameServer::PetList()) record.sheep[pet.id] = pet.status;
    for (const auto& build : GameServer::BuildList())
        record.plots[build.id] = build.type + "/" + std::to_string(build.rank);
    const Json items = GameServer::ItemList();
    if (items.isObject())
        for (const auto& member : items.members())
            if (member.second.asInt64() != 0) record.goods[member.first] = member.second.asInt64();
    return record;
}

FarmRecord serverRecord(const std::filesystem::path& dataFolder, std::int64_t pid) {
    FarmRecord record;
    SQLite::Database db((dataFolder / "server" / "server.sqlite").string(), SQLite::OPEN_READONLY);
    for (const char* key : kCurrencies) record.currencies[key] = 0;
    SQLite::Statement counters{db, "SELECT book, key, value FROM counter WHERE pid = ? AND book IN ('stats', 'item')"};
    counters.bind(1, pid);
    while (counters.executeStep()) {
        const std::string book = counters.getColumn(0).getString();
        const std::string key = counters.getColumn(1).getString();
        const long long value = counters.getColumn(2).getInt64();
        if (book == "item" && value != 0) record.goods[key] = value;
        if (book == "stats" && record.currencies.contains(key)) record.currencies[key] = value;
    }
    // A sold sheep stays in the server's books, and leaves the game's.
    SQLite::Statement pets{db, "SELECT pet_id, status FROM pet WHERE pid = ? AND status <> ?"};
    pets.bind(2, kSoldStatus);
    pets.bind(1, pid);
    while (pets.executeStep()) record.sheep[pets.getColumn(0).getInt()] = pets.getColumn(1).getInt();
    SQLite::Statement plots{db, "SELECT bid, type, rank FROM plot WHERE pid = ?"};
    plots.bind(1, pid);
    while (plots.executeStep())
        record.plots[plots.getColumn(0).getInt()] =
            plots.getColumn(1).getString() + "/" + std::to_string(plots.getColumn(2).getInt());
    return record;
}

bool inside(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

std::string pointOf(Vec2 point) {
    return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
}

std::vector<UiRoot::ShownItem> touchable() {
    std::vector<UiRoot::ShownItem> items;
    for (const UiRoot::ShownItem& item : UiRoot::shownItems())
        if (item.takesTouches) items.push_back(item);
    return items;
}

}  // namespace

RandomPlayer::RandomPlayer(Options options)
    : options_(std::move(options)), dice_(options_.seed), now_(options_.start), textKeys_(readTextKeys()) {
    // The local server logs from threads of its own.
    logs::setObserver([this](logs::Level level, std::string_view line) {
        if (level != logs::Level::error) return;
        const std::lock_guard lock(errorsGuard_);
        errors_.emplace_back(line);
    });
}

RandomPlayer::~RandomPlayer() {
    logs::setObserver({});
}

RandomPlayer::Report RandomPlayer::play() {
    startGame();
    makeFarm();
    // However the dice fall, every run comes back to its farm at least once, half way through.
    bool returned = false;
    while (played() < options_.playSeconds && report_.faults.size() < kFaultLimit) {
        if (!returned && played() > options_.playSeconds / 2) {
            leaveAndReturn();
        } else {
            oneStep();
        }
        returned = returned || report_.returns > 0;
        ++report_.steps;
        checkScreen();
    }
    report_.playedSeconds = played();
    player_.reset();
    return report_;
}

void RandomPlayer::startGame() {
    player_ = std::make_unique<ScriptPlayer>(
        ScriptPlayer::Options{.dataFolder = options_.dataFolder.string(), .seed = dice_(), .at = now_});
    overlaySince_.reset();
}

void RandomPlayer::makeFarm() {
    run("until loginRegister");
    run("tap loginRegister");
    run("until passClose");
    run("tap passClose");
}

void RandomPlayer::signIn() {
    const auto shown = [](const char* name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    };
    for (double waited = 0; waited < kArrivalLimit; waited += 1) {
        if (shown("nameLabel")) return;
        try {
            // A farm left in its first-run story or a lesson comes back to it: the player reads on. One who signed
            // out finds no farm on the device and starts another.
            if (shown("loginNormal")) player_->run("tap loginNormal");
            if (shown("loginRegister")) player_->run("tap loginRegister");
            if (shown("passClose")) player_->run("tap passClose");
            if (DialogWindow::instance() && DialogWindow::instance()->running()) player_->run("read");
        } catch (const ScriptError&) {
            // Covered for a moment, by the title's own fade; the next second tries again.
        }
        player_->wait(1);
    }
    pictured("the farm did not open within " + std::to_string(static_cast<int>(kArrivalLimit)) + " s of a return");
}

void RandomPlayer::oneStep() {
    const Weights weights;
    int roll = pick(100);
    const auto take = [&roll](int weight) {
        roll -= weight;
        return roll < 0;
    };
    if (take(weights.tap)) return tapSomething(false);
    if (take(weights.hold)) return tapSomething(true);
    if (take(weights.drag)) return dragSomething();
    if (take(weights.back)) return run("back");
    if (take(weights.type)) return typeSomething();
    if (take(weights.wait)) return waitAWhile();
    if (take(weights.close)) return tryToClosePanel();
    leaveAndReturn();
}

void RandomPlayer::tapSomething(bool holding) {
    const std::vector<UiRoot::ShownItem> items = touchable();
    std::string at;
    if (items.empty() || chance() < 0.15) {
        // A finger on the world: a sheep, a plot, bare ground.
        const Vec2 size = Screen::size();
        at = pointOf({size.x * (0.05f + 0.9f * chance()), size.y * (0.1f + 0.8f * chance())});
    } else {
        const UiRoot::ShownItem& item = items[pick(static_cast<int>(items.size()))];
        at = pointOf(item.box.centre());
        recent_.push_back("(" + item.object->name() + ")");
    }
    if (holding) {
        run("hold " + at + " " + std::to_string(0.4 + 2.5 * chance()));
    } else {
        run("tap " + at);
    }
}

void RandomPlayer::dragSomething() {
    const Vec2 size = Screen::size();
    const auto somewhere = [&] {
        return Vec2(size.x * (0.05f + 0.9f * chance()), size.y * (0.15f + 0.75f * chance()));
    };
    run("drag " + pointOf(somewhere()) + " " + pointOf(somewhere()));
}

void RandomPlayer::typeSomething() {
    run(std::string("type ") + kTyped[pick(static_cast<int>(std::size(kTyped)))]);
}

void RandomPlayer::waitAWhile() {
    // Mostly a moment, now and then minutes, as a player puts the phone down.
    // A short run keeps its waits to a part of its time.
    const double seconds =
        std::min(chance() < 0.8 ? 1 + 10 * chance() : 60 + 240 * chance(), 1 + options_.playSeconds / 6);
    run("wait " + std::to_string(static_cast<int>(seconds)));
}

void RandomPlayer::tryToClosePanel() {
    GameObject* panel = OpenPanelButton::activePanel();
    if (!panel || !panel->activeInHierarchy()) return;
    for (const UiRoot::ShownItem& item : touchable()) {
        GameObject& button = *item.object;
        const bool closes = button.getComponent<CloseParentObject>() || button.name() == "close";
        if (!closes || !inside(button, *panel)) continue;
        run("tap " + pointOf(item.box.centre()));
        player_->wait(kClosingTime);
        if (panel->activeInHierarchy() && OpenPanelButton::activePanel() == panel)
            fault("the close button of panel \"" + panel->name() + "\" left it open");
        return;
    }
    // A panel with no close button of its own may be one that a dialogue, a question or the busy overlay covers
    // for a moment.
    if (Loading::instance() && Loading::instance()->showing()) return;
    if (DialogWindow::instance() && DialogWindow::instance()->running()) return;
    if (ConfirmationWindow::instance() && ConfirmationWindow::instance()->open()) return;
    for (const UiRoot::ShownItem& item : touchable())
        if (inside(*item.object, *panel) && item.object != panel) return;
    pictured("panel \"" + panel->name() + "\" is open with nothing in it to touch");
}

void RandomPlayer::settle() {
    // The dialogue read and every request answered: what the farm shows is then all that the server was told.
    try {
        player_->run("read");
    } catch (const ScriptError& error) {
        fault(error.what());
    }
    player_->wait(3);
}

void RandomPlayer::leaveAndReturn() {
    const bool onFarm = GameObject::find("nameLabel") && GameObject::find("nameLabel")->activeInHierarchy();
    settle();
    if (onFarm && accountNumber() != 0) checkRecords("on leaving");
    const double stayed = player_->game().engine().time().unscaledNow();
    now_ = now_.addSeconds(stayed);
    playedBefore_ += stayed;
    const double away = chance() < 0.6 ? 60 * (1 + 59 * chance()) : 86400 * (1 + 6 * chance());
    now_ = now_.addSeconds(away);
    report_.awaySeconds += away;
    ++report_.returns;
    recent_.push_back("(away " + std::to_string(static_cast<int>(away)) + " s)");
    player_.reset();
    startGame();
    signIn();
    settle();
    if (accountNumber() != 0) checkRecords("at the next login");
}

double RandomPlayer::played() const {
    // Each return starts a game of its own, whose clock starts again at nought.
    return playedBefore_ + (player_ ? player_->game().engine().time().unscaledNow() : 0);
}

void RandomPlayer::checkScreen() {
    {
        const std::lock_guard lock(errorsGuard_);
        for (const std::string& line : errors_) fault("error logged: " + line);
        errors_.clear();
    }
    if (!player_) return;
    for (const UiRoot::ShownItem& item : UiRoot::shownItems())
        if (!item.text.empty() && textKeys_.contains(item.text))
            fault("the text key \"" + item.text + "\" is shown on " + item.object->name());
    const Loading* loading = Loading::instance();
    const double now = player_->game().engine().time().unscaledNow();
    // A social sign-in waits under its own sheet, above the overlay, for the player's name: that wait is the
    // player's.
    const GameObject* signInSheet = GameObject::find("signInSheet");
    const bool askingTheName = signInSheet && signInSheet->activeInHierarchy();
    if (!loading || !loading->showing() || askingTheName) {
        overlaySince_.reset();
        return;
    }
    if (!overlaySince_ || now < *overlaySince_) overlaySince_ = now;
    if (now - *overlaySince_ > kOverlayLimit)
        pictured("the busy overlay has been up for over " + std::to_string(static_cast<int>(kOverlayLimit)) + " s");
}

void RandomPlayer::checkRecords(const std::string& when) {
    const std::int64_t pid = accountNumber();
    const FarmRecord client = clientRecord();
    const FarmRecord server = serverRecord(options_.dataFolder, pid);
    if (client == server) return;
    fault("the farm " + when + " differs from the server's records:\n  game:   " + told(client) +
          "\n  server: " + told(server));
}

std::string RandomPlayer::shot() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ovandrel-random-" + std::to_string(options_.seed) + "-" + std::to_string(report_.steps) + ".png");
    player_->run("shot " + file.string());
    return file.string();
}

void RandomPlayer::run(const std::string& line) {
    if (std::getenv("OVANDREL_RANDOM_TRACE"))
        logs::info("seed {} at {:.1f} s: {}", options_.seed, player_->game().engine().time().unscaledNow(), line);
    recent_.push_back(line);
    if (recent_.size() > kRecentSteps) recent_.erase(recent_.begin(), recent_.end() - kRecentSteps);
    try {
        player_->run(line);
    } catch (const ScriptError& error) {
        // A point that a panel sliding in covers is still a touch; only a named target can be missing.
        if (line.find(',') == std::string::npos) fault(std::string("\"") + line + "\": " + error.what());
    }
}

void RandomPlayer::pictured(const std::string& what) {
    // Told once, like any fault, with a picture of the screen as it was the first time.
    if (!told_.insert(what).second) return;
    fault(what + " (" + shot() + ")");
}

void RandomPlayer::fault(const std::string& what) {
    if (!told_.insert(what).second) return;
    std::string steps;
    for (const std::string& step : recent_) steps += "\n    " + step;
    report_.faults.push_back("seed " + std::to_string(options_.seed) + ", step " + std::to_string(report_.steps) +
                             ": " + what + "\n  after:" + steps);
}

}  // namespace ovandrel::testing
