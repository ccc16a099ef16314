/*
 * Builds the leaderboard panel and the template of its rows. A single `LeaderBoardController` on
 * the panel's object ties the parts together: it is given the labels for the board's name and the
 * player's own place, the scroll list, and a first row with the template path and row height. Two
 * rows of tabs, one choosing the score and one the view, refer to that same controller, and within
 * a row each tab knows the others. The panel is returned switched off.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "flow/leaderboards/LeaderBoardBoardButton.h"
#include "flow/leaderboards/LeaderBoardController.h"
#include "flow/leaderboards/LeaderBoardKeyButton.h"
#include "flow/leaderboards/LeaderBoardRow.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/SocialPanels.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr const char* kRowTemplate = "Interface/LeaderboardRow";
constexpr Vec2 kPanelSize{680, 1100};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 12;
constexpr float kTabGap = 10;
constexpr float kKeyTabsAt = 430;
constexpr float kBoardNameAt = 340;
constexpr float kMineAt = 270;
constexpr Vec2 kMineSize{kInner, 80};
constexpr float kRowHeight = 56;
// Ten rows and a half, so that a cut row shows that the list scrolls; between the player's own place and the view
// tabs, clear of both and of the frame's bottom edge.
constexpr Vec2 kListSize{kInner, kRowHeight * 10.5f};
// The list is 588 high, so it spans 212 down to -376. Its card adds 8 on every side and reaches up
// to 220, which leaves 10 units below the player's own place, whose lower edge is at 230.
constexpr float kListAt = -82;
constexpr float kViewTabsAt = -446;
constexpr float kRankWidth = 120;
constexpr float kScoreWidth = 150;
// The name gets what the other columns leave. The 40 is a margin of 12 at each end of the row and
// a gap of 8 on each side of the name, so these numbers must change together with the offsets in
// `buildRow`.
constexpr float kNameWidth = kInner - kRankWidth - kScoreWidth - 40;

// `name` is the tab's object name. `key` serves twice, as the score the tab stands for and as the
// text key of its label.
struct KeyTab {
    const char* name;
    const char* key;
};
const std::array<KeyTab, 3> kKeys{
    {{"lbLevel", "playerLvl"}, {"lbRevenue", "dailyRevenue"}, {"lbBreeds", "sheepUnlocked"}}};

struct ViewTab {
    const char* name;
    const char* text;
    leaderboardType type;
};
const std::array<ViewTab, 3> kViews{{{"lbAround", "lbAround", leaderboardType::me},
                                     {"lbTop", "lbTop", leaderboardType::top},
                                     {"lbFriends", "lbFriends", leaderboardType::friend_}}};

// Fills a new row object for the template: three labels, known to the row's `LeaderBoardRow`, side
// by side across the list's width. The row is left inactive.
void buildRow(GameObject& row) {
    LeaderBoardRow& line = row.addComponent<LeaderBoardRow>();
    const float left = -kInner / 2 + 12;
    // `from` is the column's left edge, and the label is centred half a width further on.
    auto column = [&row](const char* name, float from, float width, TextAlign align) -> Label& {
        Label& label = Theme::label(row.transform(), name, "", Theme::kSmallText, {width, kRowHeight - 12});
        label.transform().setLocalPosition({from + width / 2, 0, 0});
        label.setAlignment(align);
        // Markup is off so that a player name containing formatting characters is shown as it is
        // written.
        label.setMarkup(false);
        return label;
    };
    line.rank = column("rank", left, kRankWidth, TextAlign::left);
    line.playerName = column("playerName", left + kRankWidth + 8, kNameWidth, TextAlign::left);
    line.score = column("score", kInner / 2 - 12 - kScoreWidth, kScoreWidth, TextAlign::right);
    row.setActive(false);
}

// A row of tabs that share the width; the first is chosen at the start.
template <class Tab, std::size_t N, class Entry, class Fill>
void tabRow(Transform& content, const char* name, float y, LeaderBoardController& panel,
            const std::array<Entry, N>& entries, Fill fill) {
    GameObject& row = SceneParts::placed(content, name, {0, y});
    // N tabs have N - 1 gaps between them. With three tabs each is (kInner - 20) / 3 wide, and the
    // second one's centre comes out at exactly 0.
    const float each = (kInner - kTabGap * (N - 1)) / N;
    std::vector<Tab*> tabs;
    for (std::size_t i = 0; i < N; ++i) {
        const float x = -kInner / 2 + each / 2 + static_cast<float>(i) * (each + kTabGap);
        Theme::FaceParts face = Theme::buttonFace(row.transform(), entries[i].name, Theme::ButtonColour::cream,
                                                  {each, Theme::kTabHeight}, "");
        face.object.transform().setLocalPosition({x, 0, 0});
        face.label.setFontSize(Theme::kSmallText);
        Tab& tab = face.object.template addComponent<Tab>();
        tab.mySprite = face.face;
        tab.boardController = panel;
        tab.defaultButton = i == 0;
        // `fill` sets what differs between the kinds of tab, its key or type and its label's text,
        // after the shared fields are in place.
        fill(tab, face.label, entries[i]);
        tabs.push_back(&tab);
    }
    // Linking needs a second pass, since a tab can only refer to others that have been made. With
    // three tabs each gets two neighbours and never itself.
    for (Tab* tab : tabs) {
        for (Tab* other : tabs)
            if (other != tab) tab->neigbor.emplace_back(*other);
    }
}

}  // namespace

GameObject& addLeaderboardPanel(Transform& panels) {
    // The template is registered once and outlives the panel's first building, so a second call
    // must not add it again. It has to be there before the first row is instantiated below.
    if (!Templates::has(kRowTemplate)) Templates::add(kRowTemplate, buildRow);
    Theme::PanelParts parts = Theme::panel(panels, "leaderboardPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "leaderboard");
    Transform& content = parts.content;
    LeaderBoardController& board = parts.object.addComponent<LeaderBoardController>();

    tabRow<LeaderBoardKeyButton>(content, "scoreTabs", kKeyTabsAt, board, kKeys,
                                 [](LeaderBoardKeyButton& tab, Label& label, const KeyTab& entry) {
                                     tab.key = entry.key;
                                     SceneParts::localize(label, entry.key);
                                 });
    Label& name = Theme::label(content, "boardName", "", Theme::kButtonText, {kInner, 56});
    name.transform().setLocalPosition({0, kBoardNameAt, 0});
    board.boardName = name;

    GameObject& mine = SceneParts::placed(content, "myPlace", {0, kMineAt});
    Theme::sprite(mine, "card_green", kMineSize);
    // Each label is 40 narrower than half the card and centred in its half, which leaves 20 free
    // at either side of it.
    Label& rank = Theme::label(mine.transform(), "myRank", "", Theme::kBodyText, {kInner / 2 - 40, 48});
    rank.transform().setLocalPosition({-kInner / 4, 0, 0});
    Label& score = Theme::label(mine.transform(), "myScore", "", Theme::kBodyText, {kInner / 2 - 40, 48});
    score.transform().setLocalPosition({kInner / 4, 0, 0});
    board.myRank = rank;
    board.myScore = score;

    GameObject& well = SceneParts::placed(content, "boardWell", {0, kListAt});
    Theme::sprite(well, "card", kListSize + Vec2(16, 16));
    SocialLayout::List list = SocialLayout::scrollList(content, "boardList", kListSize, {0, kListAt});
    GameObject* first = Templates::instantiate(kRowTemplate, Vec3(0), &list.object.transform());
    first->setName("boardRow");
    // Puts the first row flush with the top of the list: its centre is at 294 - 28 = 266, so its
    // upper edge is at 294, half the list's height.
    first->transform().setLocalPosition({0, kListSize.y / 2 - kRowHeight / 2, 0});
    board.rowTemplate = first;
    board.rowTemplatePath = kRowTemplate;
    board.scrollView = list.scroll;
    board.rowHeight = kRowHeight;

    tabRow<LeaderBoardBoardButton>(content, "viewTabs", kViewTabsAt, board, kViews,
                                   [](LeaderBoardBoardButton& tab, Label& label, const ViewTab& entry) {
                                       tab.type = entry.type;
                                       SceneParts::localize(label, entry.text);
                                   });
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
