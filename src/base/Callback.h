#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/Handle.h"

namespace ovandrel {

/// The bits of a member-function pointer, by which two callbacks are known to name the same method.
using MethodId = std::array<std::uintptr_t, 2>;

/// A function tied to the life of an object, as made by `bindTo`. It converts to any `Callback` that it fits.
template <class Function>
struct Bound {
    Handle<const Tracked> owner;
    Function function;
    MethodId method{};
};

/// Binds a method to its object. The method is not called once the object is destroyed.
template <class Owner, class Method>
requires std::is_member_function_pointer_v<Method>
auto bindTo(Owner& owner, Method method) {
    auto call = [target = &owner, method](auto&&... args) { (target->*method)(std::forward<decltype(args)>(args)...); };
    return Bound<decltype(call)>{owner, call, std::bit_cast<MethodId>(method)};
}

/// Binds a lambda to the object whose members it uses. The lambda is not called once the object is destroyed.
template <class Function>
requires(!std::is_member_function_pointer_v<Function>) auto bindTo(const Tracked& owner, Function function) {
    return Bound<Function>{owner, std::move(function)};
}

/// Something to call later. Calling one that is empty, or whose object is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// From a free function, or a lambda that uses nothing that could be destroyed first.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>) Callback(Function function)
        : function_(std::move(function)) {}

    template <class Function>
    Callback(Bound<Function> bound)
        : function_(std::move(bound.function)), owner_(std::move(bound.owner)), method_(bound.method), bound_(true) {}

    explicit operator bool() const { return function_ && (!bound_ || owner_); }

    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

    /// Whether both name the same method of the same object. Lambdas are never the same.
    bool sameAs(const Callback& other) const {
        return method_ != MethodId{} && method_ == other.method_ && owner_ == other.owner_;
    }

private:
    std::function<void(Args...)> function_;
    Handle<const Tracked> owner_;
    MethodId method_{};
    bool bound_ = false;
};

/// A one-argument answer: yes or no from a window, a parsed reply from the transport.
template <class T>
using GenericCallback = Callback<T>;

}  // namespace ovandrel
