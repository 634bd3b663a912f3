// Checked references. A handle is an index and a generation: once its target has gone it tests false, and using it
// throws. Keep handles; a plain pointer or reference to an object is good only until the end of the frame.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Tracked;

namespace detail {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 0;
};

// Slot 0 is never given out, so an empty handle needs no special case.
extern constinit Slot* slots;

struct SlotKey {
    uint32_t index = 0;
    uint32_t generation = 0;

    Tracked* Target() const { return slots[index].generation == generation ? slots[index].target : nullptr; }
    uint64_t Bits() const { return uint64_t{generation} << 32 | index; }
    bool operator==(const SlotKey&) const = default;
};

[[noreturn]] void ThrowStaleHandle();

}  // namespace detail

// The base of everything that a handle can refer to, and so of everything that can own tweens, tasks and timers.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // What the log calls it.
    virtual std::string Describe() const { return "unnamed"; }

    detail::SlotKey Key() const { return key; }

protected:
    // Makes every handle to it stale, ahead of the destructor.
    void Retire();

private:
    detail::SlotKey key;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : key(target ? target->Key() : detail::SlotKey{}) {}
    Handle(T& target) : key(target.Key()) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Handle(Handle<Derived> other) : key(other.Key()) {}

    // Null when the handle is empty or stale.
    T* Get() const { return static_cast<T*>(key.Target()); }
    explicit operator bool() const { return key.Target() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowStaleHandle();
        return target;
    }
    T& operator*() const { return *operator->(); }

    detail::SlotKey Key() const { return key; }
    friend bool operator==(const Handle&, const Handle&) = default;

private:
    detail::SlotKey key;
};

// Whom a piece of pending work belongs to. The work ends, silently, when its owner does.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : key(owner ? owner->Key() : detail::SlotKey{}) {}
    Owner(const Tracked& owner) : key(owner.Key()) {}
    template <class T>
    Owner(Handle<T> owner) : key(owner.Key()) {}

    // The owner that never ends.
    static Owner Process();

    bool IsAlive() const { return key.Target() != nullptr; }
    std::string Describe() const;

    detail::SlotKey Key() const { return key; }
    bool operator==(const Owner&) const = default;

private:
    detail::SlotKey key;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(engine::Handle<T> handle) const noexcept { return handle.Key().Bits(); }
};

template <>
struct std::hash<engine::Owner> {
    size_t operator()(engine::Owner owner) const noexcept { return owner.Key().Bits(); }
};
