#pragma once

#include <vector>

#include "base/Callback.h"

namespace ovandrel {

class Component;

/// Calls of components' methods after a delay of scaled time, once or repeatedly. A call whose component has been
/// destroyed is dropped.
class TimedCalls {
public:
    void add(const Component& owner, Callback<> call, double due, float period);
    /// Cancels the owner's calls of that method, or all of its calls when `which` is empty.
    void cancel(const Component& owner, const Callback<>& which);
    bool has(const Component& owner, const Callback<>& which) const;

    /// Makes the calls that are due at `now`, each at most once.
    void run(double now);

    void clear() {
        calls_.clear();
        added_.clear();
    }

private:
    struct Call {
        const Component* owner;
        Callback<> call;
        double due;
        float period;
        bool done;
    };

    bool matches(const Call& call, const Component& owner, const Callback<>& which) const;

    std::vector<Call> calls_;
    std::vector<Call> added_;
    bool running_ = false;
};

}  // namespace ovandrel
