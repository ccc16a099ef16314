#pragma once

namespace ovandrel {

class FeedBar;
class Transform;

/// Lays out the feed bar over the farm's bottom bar: a card of the nine feeds in two rows, each with its picture
/// and its price in coins, the cross of a famine, and a button that closes the bar. Shown by the bottom
/// bar's feed button; hidden until then.
FeedBar& addFeedBarLayout(Transform& hud);

}  // namespace ovandrel
