#pragma once

#include <cstddef>

#include "engine/Component.h"

namespace ovandrel {

/// Keeps the shown children of its object in one row, centred on it and `spacing` units apart from centre to
/// centre, so that a row whose members come and go has no gaps.
class RowLayout : public Component {
public:
    float spacing = 100;

    /// Places the shown children now.
    void arrange();

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    std::size_t arranged_ = static_cast<std::size_t>(-1);
};

}  // namespace ovandrel
