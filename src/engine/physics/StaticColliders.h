#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace engine {

class Collider;

// The scene's colliders as static shapes in a Bullet world. Each sync follows the colliders
// as they are now: new ones are added in the order the scene lists them, moved or resized ones
// are updated, and ones that have gone (or are excluded) are taken out in the order they came,
// so the world's contents never depend on where objects happen to lie in memory.
// Triggers take no part. A static's user index is its object's layer. A collider whose inputs
// (its transform's world matrix and rotation, its own sizes, its layer) are the same bit for bit
// as at the last sync has the same static, so its shape is not worked out again.
class StaticColliders {
public:
    explicit StaticColliders(btCollisionWorld& world);
    ~StaticColliders();
    StaticColliders(const StaticColliders&) = delete;
    StaticColliders& operator=(const StaticColliders&) = delete;

    void sync(const std::vector<Collider*>& colliders, const std::unordered_set<const Collider*>& excluded);
    int count() const { return static_cast<int>(entries_.size()); }

    // What a static's place and size are made of: equal keys need no update.
    struct Key {
        int kind = -1;
        Vector3 position;
        Quaternion rotation;
        Vector3 size;
        int layer = 0;
        bool operator==(const Key& other) const;
    };

private:
    struct Entry;

    Entry* find(std::uint64_t collider);
    void follow(Entry& entry, const Collider& collider);
    void update(Entry& entry, const Key& key);
    void remove(Entry& entry);

    btCollisionWorld& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Where the next collider's entry most likely is: the scene lists colliders in the order
    // their entries were made, so a sync mostly walks both lists side by side.
    std::size_t next_ = 0;
    // By the collider's id, not its address: a collider made where a destroyed one lay (between
    // two syncs) is a new static, not the old one moved.
    std::unordered_map<std::uint64_t, Entry*> byCollider_;
};

} // namespace engine
