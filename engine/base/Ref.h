// Intrusive reference counting for scene-graph objects, and the RefPtr handle that holds one reference.
// Counts are not atomic: like the whole scene graph, reference-counted objects belong to the main thread.
#pragma once

#include <new>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the autorelease pool, which releases it when drained (end of every frame).
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// Builds a T, runs `init(object)`, returns it autoreleased, or null when init fails (the object is
// destroyed then). For creators whose initialiser is not called init.
template <class T, class Init> T* createAutoreleasedWith(Init&& init) {
    T* object = new (std::nothrow) T();
    if (object == nullptr) return nullptr;
    if (!init(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The `T::create(...)` pattern: builds a T, runs init(args...), returns it autoreleased, or null when
// init fails.
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    return createAutoreleasedWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// Holds one reference on a Ref-derived object; null is allowed.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset(T* object = nullptr) {
        RefPtr held(object);
        std::swap(object_, held.object_);
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
