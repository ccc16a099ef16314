#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Callback.h"

namespace ovandrel {

/// A list of callbacks, called at once and in the order in which they were connected.
/// A listener may connect, disconnect or destroy the signal itself; that changes only later emissions.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void connect(Listener listener) {
        List next = living();
        next.push_back(std::move(listener));
        listeners_ = std::make_shared<const List>(std::move(next));
    }

    /// Removes the latest connection of the same method of the same object, if there is one.
    void disconnect(const Listener& listener) {
        List next = living();
        const auto found = std::find_if(next.rbegin(), next.rend(), [&](auto& each) { return each.sameAs(listener); });
        if (found != next.rend()) next.erase(std::prev(found.base()));
        listeners_ = std::make_shared<const List>(std::move(next));
    }

    void clear() { listeners_.reset(); }

    bool empty() const { return !listeners_ || std::none_of(listeners_->begin(), listeners_->end(), isLiving); }

    void emit(Args... args) const {
        const auto held = listeners_;
        if (!held) return;
        for (const Listener& listener : *held) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    static bool isLiving(const Listener& listener) { return static_cast<bool>(listener); }

    List living() const {
        List result;
        if (listeners_) std::copy_if(listeners_->begin(), listeners_->end(), std::back_inserter(result), isLiving);
        return result;
    }

    // Replaced whole on every change, so that emitting needs no copy.
    std::shared_ptr<const List> listeners_;
};

/// An event without arguments.
using GenericTrigger = Signal<>;

}  // namespace ovandrel
