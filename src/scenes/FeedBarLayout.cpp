#include "scenes/FeedBarLayout.h"

#include <string>

#include "base/NumberFormat.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "farm/FeedBar.h"
#include "scenes/FarmHud.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "state/OvandarConfig.h"
#include "ui/Anchor.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/CloseParentObject.h"
#include "widgets/FadeInOut.h"

namespace ovandrel {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kTile{100, 124};
constexpr float kGap = 6;
constexpr float kInset = 16;
// Just above the bottom bar and level with its left end, at any width of the screen: so it stays clear of the zone
// buttons at the right edge, and the view can move while the bar is open.
constexpr float kAboveBar = kButtonBarTop + 8;
constexpr float kPicture = 72;
constexpr float kCoin = 30;
constexpr float kCloseSize = 72;
constexpr float kCrossSize = 100;
// The bar rises a little as it fades in.
constexpr Vec3 kRiseFrom{0, -40, 0};

Vec2 barSize(int feeds) {
    const int rows = (feeds + kColumns - 1) / kColumns;
    return {kColumns * kTile.x + (kColumns - 1) * kGap + 2 * kInset,
            static_cast<float>(rows) * kTile.y + static_cast<float>(rows - 1) * kGap + 2 * kInset};
}

Vec2 tileAt(int index, int feeds, Vec2 bar) {
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, feeds - row * kColumns);
    const float column = static_cast<float>(index % kColumns) - static_cast<float>(inRow - 1) / 2;
    return {column * (kTile.x + kGap), bar.y / 2 - kInset - kTile.y / 2 - static_cast<float>(row) * (kTile.y + kGap)};
}

GameObject& addTile(Transform& bar, const std::string& key, Vec2 at) {
    GameObject& tile = GameObject::create(key, bar);
    tile.transform().setLocalPosition({at, 0});
    Theme::sprite(tile, "card", kTile);
    tile.addComponent<TouchArea>();
    // The picture says what it is in any language; its name would not fit the narrow tile in all of them.
    SceneParts::picture(tile.transform(), "picture", "Art/Feed/" + key + ".svg", {0, 14}, kPicture);

    const int price = OvandarConfig::FeedCfg()[key]["price"].asInt();
    GameObject& coin = GameObject::create("coin", tile.transform());
    coin.transform().setLocalPosition({-26, -40, 0});
    Theme::sprite(coin, "coin", Vec2(kCoin));
    Label& amount = Theme::label(tile.transform(), "price", NumberFormat::N0(static_cast<std::int64_t>(price)),
                                 Theme::kSmallText, {64, 30});
    amount.transform().setLocalPosition({12, -40, 0});
    return tile;
}

}  // namespace

FeedBar& addFeedBarLayout(Transform& parent) {
    const Json table = OvandarConfig::FeedCfg();
    const int feeds = static_cast<int>(table.size());
    const Vec2 size = barSize(feeds);
    Engine::Batch wiring;
    GameObject& object = GameObject::create("feedBar", parent);
    object.addComponent<Anchor>().set(Anchor::kBottom, {(size.x - kButtonBarWidth) / 2, kAboveBar + size.y / 2});
    Theme::sprite(object, "panel", size);
    FadeInOut& fade = object.addComponent<FadeInOut>();
    fade.flyInOrigin = kRiseFrom;
    FeedBar& bar = object.addComponent<FeedBar>();
    bar.fade = &fade;

    for (int i = 0; i < feeds; ++i) {
        const std::string& key = table.getKeyAt(static_cast<std::size_t>(i));
        bar.feeds.emplace_back(&addTile(object.transform(), key, tileAt(i, feeds, size)));
    }
    GameObject& cross = GameObject::create("cross", object.transform());
    cross.addComponent<UiSprite>().setSpriteName("Art/Overlay/cross.svg");
    cross.getComponent<UiSprite>()->setSize(Vec2(kCrossSize));
    cross.setActive(false);
    bar.cross = &cross;

    GameObject& close = GameObject::create("feedBarClose", object.transform());
    // Over the frame's corner, clear of the last feed of the top row.
    close.transform().setLocalPosition({size.x / 2 - kCloseSize / 6, size.y / 2 - kCloseSize / 6, 0});
    UiSprite& face = Theme::sprite(close, "close", Vec2(kCloseSize));
    close.addComponent<TouchArea>();
    static_cast<PressTint&>(close.addComponent<CloseParentObject>()).setTarget(face);

    object.setActive(false);
    return bar;
}

}  // namespace ovandrel
