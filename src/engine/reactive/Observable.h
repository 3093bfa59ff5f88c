#pragma once

#include "engine/reactive/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Holds one value. A new subscriber is called at once with the current value, and afterwards
// with every newly set value that differs from the previous one; setting an equal value
// notifies nobody. Subscribers added during a notification hear from the next change on (after
// their own first call); subscribers removed during one are not called again.
template <class T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;

    explicit Observable(T initial = T{}) : state_(std::make_shared<State>()) { state_->value = std::move(initial); }
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& value() const { return state_->value; }

    void set(T value) {
        if (value == state_->value) {
            return;
        }
        state_->value = std::move(value);
        notify();
    }

    [[nodiscard]] Subscription subscribe(Listener listener) {
        std::uint64_t id = state_->nextId++;
        state_->listeners.push_back({id, std::move(listener)});
        std::weak_ptr<State> weak = state_;
        Subscription subscription([weak, id] {
            if (auto state = weak.lock()) {
                state->remove(id);
            }
        });
        std::shared_ptr<State> keepAlive = state_;
        T current = keepAlive->value;
        if (Listener* added = keepAlive->find(id)) {
            Listener copy = *added;
            copy(current);
        }
        return subscription;
    }

    std::size_t subscriberCount() const { return state_->listeners.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    struct State {
        T value{};
        std::vector<Entry> listeners;
        std::uint64_t nextId = 1;

        Listener* find(std::uint64_t id) {
            for (Entry& entry : listeners) {
                if (entry.id == id) {
                    return &entry.listener;
                }
            }
            return nullptr;
        }
        void remove(std::uint64_t id) {
            std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
        }
    };

    void notify() {
        std::shared_ptr<State> keepAlive = state_;
        T current = keepAlive->value;
        std::vector<std::uint64_t> ids;
        ids.reserve(keepAlive->listeners.size());
        for (const Entry& entry : keepAlive->listeners) {
            ids.push_back(entry.id);
        }
        for (std::uint64_t id : ids) {
            if (Listener* listener = keepAlive->find(id)) {
                Listener copy = *listener;
                copy(current);
            }
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
