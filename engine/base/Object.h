#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference counting. Hold one through a Ref and create one with make().
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist in the process; a count that only grows is a leak.
    static int liveCount();

private:
    template <class T>
    friend class Ref;

    void hold() const { ++references; }
    void letGo() const;

    mutable int references = 1;
};

/// Shares the ownership of an Object. It converts to and from a plain pointer, which never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* shared) : object(shared) {
        if (object) base()->hold();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object) base()->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

    template <class... Args>
    static Ref create(Args&&... args) {
        Ref first;
        first.object = new T(std::forward<Args>(args)...);
        return first;
    }

private:
    const Object* base() const { return object; }

    T* object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::create(std::forward<Args>(args)...);
}

/// Wraps a call from the engine into the game. Until the outermost scope ends, its target stays alive and so does
/// every node that is taken out of its parent, so a page may remove itself in a call-back and go on.
class CallScope {
public:
    explicit CallScope(Object* target);
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope();

    /// Keeps the object until the call under way returns; outside a call it does nothing.
    static void keep(Object* object);
};

}  // namespace engine
