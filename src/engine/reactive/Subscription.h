#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Ends a subscription when it goes out of scope. Components keep theirs as members, so nothing
// stays subscribed past its owner. Safe in either order of destruction: if the source went
// first, there is nothing left to end.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            unsubscribe();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { unsubscribe(); }

    void unsubscribe() {
        if (unsubscribe_) {
            std::exchange(unsubscribe_, nullptr)();
        }
    }
    explicit operator bool() const { return unsubscribe_ != nullptr; }

private:
    std::function<void()> unsubscribe_;
};

} // namespace engine
