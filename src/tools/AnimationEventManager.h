#pragma once

#include "engine/reactive/Event.h"

#include <map>
#include <string>
#include <string_view>

// The subscribers of one animation event name; each receives the name.
class AnimationEventProxy : public engine::Event<const std::string&> {};

// Routes animation events by name ("Hero.step") to whoever subscribed to that name. Subscribers
// are (owner, member function) pairs, registered once each; those of destroyed owners are skipped.
class AnimationEventManager {
public:
    static inline std::map<std::string, AnimationEventProxy, std::less<>> eventDic;

    template <class Owner>
    static void Subscribe(const std::string& name, Owner* owner, void (Owner::*action)(const std::string&)) {
        eventDic[name].add(owner, action);
    }

    template <class Owner>
    static void Unsubscribe(std::string_view name, Owner* owner, void (Owner::*action)(const std::string&)) {
        if (auto found = eventDic.find(name); found != eventDic.end()) {
            found->second.remove(owner, action);
        }
    }

    // Raises the subscribers of exactly this name, if there are any.
    static void Invoke(const std::string& stringParam);
};
