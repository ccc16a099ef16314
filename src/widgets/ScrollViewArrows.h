#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class ScrollView;

/// Arrows at the ends of a sideways list that say whether it goes on that way.
class ScrollViewArrows : public Component {
public:
    /// How near an end the list may be and still count as there.
    static constexpr float kAtEnd = 0.02f;

    void setParts(ScrollView& list, GameObject& left, GameObject& right);

protected:
    void onEnable() override;

private:
    void refresh();

    Handle<ScrollView> myScrollView;
    Handle<GameObject> leftArrow;
    Handle<GameObject> rightArrow;
    bool inited = false;
};

}  // namespace ovandrel
