#pragma once

namespace ovandrel {

/// A container walked from its back to its front by a range loop: `for (auto& each : Reversed(list))`. The
/// container must outlive the loop and keep its size while it runs.
template <class Container>
class Reversed {
public:
    explicit Reversed(Container& container) : container_(container) {}

    auto begin() const { return container_.rbegin(); }
    auto end() const { return container_.rend(); }

private:
    Container& container_;
};

}  // namespace ovandrel
