/*
 * Keeps handlers as plain records of an owner id, the raw bytes of a member function pointer and a
 * function that knows the owner's type. This makes handlers of unrelated classes fit one list and
 * still be comparable, which std::function does not allow. Owners are looked up by id at each
 * raise, so the list never holds a pointer to a destroyed object.
 */
#pragma once

#include "engine/scene/Object.h"

#include <cstring>
#include <functional>
#include <vector>

namespace engine {

// A list of (owner, member function) handlers, called in the order they were added. Adding a
// pair that is already there first removes it, so each handler is registered exactly once;
// removing is by the same pair. Raising skips handlers whose owner has been destroyed.
template <class... Args>
class Event {
public:
    template <class Owner>
    void add(Owner* owner, void (Owner::*handler)(Args...)) {
        // Adding again moves the handler to the end: after A, B, A the order is B, A.
        remove(owner, handler);
        handlers_.push_back(makeHandler(owner, handler));
    }

    template <class Owner>
    void remove(Owner* owner, void (Owner::*handler)(Args...)) {
        Handler key = makeHandler(owner, handler);
        std::erase_if(handlers_, [&](const Handler& h) { return h.sameAs(key); });
    }

    void removeAll() { handlers_.clear(); }

    void raise(Args... args) {
        // Handlers may add or remove others while this runs, which could invalidate an iteration
        // over the list itself. Going through a copy means a handler added now waits for the next
        // raise.
        std::vector<Handler> snapshot = handlers_;
        for (Handler& handler : snapshot) {
            // The copy may be out of date, so both tests are made right before each call: an
            // earlier handler may have destroyed this owner or removed this entry.
            if (Object::resolve(handler.owner) && contains(handler)) {
                handler.call(handler, args...);
            }
        }
        // Dead owners are dropped only here, so handlerCount may include them until the next
        // raise.
        std::erase_if(handlers_, [](const Handler& h) { return !Object::resolve(h.owner); });
    }

    void operator()(Args... args) { raise(args...); }

    std::size_t handlerCount() const { return handlers_.size(); }

private:
    static constexpr std::size_t MemberSize = 2 * sizeof(void*);

    struct Handler {
        ObjectId owner;
        unsigned char member[MemberSize];
        void (*call)(const Handler&, Args...);

        bool sameAs(const Handler& other) const {
            return owner == other.owner && call == other.call && std::memcmp(member, other.member, MemberSize) == 0;
        }
    };

    template <class Owner>
    static Handler makeHandler(Owner* owner, void (Owner::*handler)(Args...)) {
        using Member = void (Owner::*)(Args...);
        static_assert(sizeof(Member) <= MemberSize, "unsupported member function pointer size");
        // `{}` zeroes all member bytes, so any left over by a smaller pointer compare equal in
        // sameAs. The owner is dereferenced for its id and must not be null.
        Handler h{owner->id(), {}, [](const Handler& self, Args... args) {
                      Member member;
                      std::memcpy(&member, self.member, sizeof(Member));
                      // The cast relies on a live owner, which raise checks just before the call.
                      auto* target = static_cast<Owner*>(Object::resolve(self.owner));
                      (target->*member)(args...);
                  }};
        std::memcpy(h.member, &handler, sizeof(Member));
        return h;
    }

    bool contains(const Handler& handler) const {
        for (const Handler& h : handlers_) {
            if (h.sameAs(handler)) {
                return true;
            }
        }
        return false;
    }

    std::vector<Handler> handlers_;
};

} // namespace engine
