#pragma once

#include <array>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Panel;
class TrophyButt;
class GameObject;

/// The trophy list: a scroll view of seven rows that shows a list of any length. When the player scrolls a row's
/// height past either edge, the rows shift by one trophy and the view jumps back by a row, so that nothing moves on
/// screen.
class TrophyPanel : public Component {
public:
    static constexpr int kRows = 7;

    /// A trophy alert is pending: the farm announces one trophy at a time, until the player collects one.
    static inline bool alerted = false;

    std::array<Handle<TrophyButt>, kRows> buttons;
    /// The scroll view's clipping panel, and its object, whose local y grows as the list scrolls down.
    Handle<Panel> myPanel;
    Handle<GameObject> panelTrans;
    /// The trophy shown in the top row.
    int start = 0;

    // The scroll view's geometry: the height of a row, and the local y of `panelTrans` beyond which the rows shift.
    float rowHeight = 90;
    float flipDownAbove = 284;
    float flipUpBelow = 104;

    /// Shows trophy `start` + i in row i, and hides the rows past the end of the list.
    void fillRows();

protected:
    void onEnable() override;
    void update() override;

private:
    static int trophyCount();
    void shift(int rows);
};

}  // namespace ovandrel
