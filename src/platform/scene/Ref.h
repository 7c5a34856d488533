// A reference to a scene object or a component that reads as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

// The base of whatever a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLife(); }

    bool Alive() const { return *alive; }

protected:
    void EndLife() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw std::logic_error("a missing or destroyed object was used");
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
