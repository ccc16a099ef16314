#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace ovandrel {

/// Base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once the object counts as destroyed, which may be before its memory goes.
    bool alive() const { return *alive_; }

protected:
    ~Tracked() { expire(); }

    /// Empties every handle to this object and drops every callback bound to it.
    void expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyHandle(const char* where);

/// A weak reference: it owns nothing and reads empty once its target is destroyed.
/// Going through an empty handle throws `std::logic_error`. `T` may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Tracked*>(target)->alive_;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyHandle(__PRETTY_FUNCTION__);
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace ovandrel
