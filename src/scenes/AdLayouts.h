#pragma once

namespace ovandrel {

class Transform;

/// The card that stands in for an ad on a desktop, over everything else of the interface.
void addAdCard(Transform& interface);

/// The balloon that offers a reward for a video, drifting across the upper part of the farm's display.
void addAdBalloon(Transform& hud);

}  // namespace ovandrel
