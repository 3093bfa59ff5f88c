#include "engine/physics/StaticColliders.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FinalCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <btBulletCollisionCommon.h>
#include <cstring>
#include <optional>

namespace engine {
namespace {

enum Kind { Box, Sphere, Capsule };

constexpr float Friction = 0.8f;
// Bullet keeps a margin inside a box's faces; a thin slab (a floor, a tile) needs a thinner one.
constexpr float BoxMargin = 0.04f;

std::optional<StaticColliders::Key> keyOf(const Collider& collider) {
    int layer = collider.gameObject()->layer();
    if (const auto* box = finalCast<const BoxCollider>(&collider)) {
        shapecast::BoxShape shape = box->worldShape();
        return StaticColliders::Key{Box, shape.center, shape.rotation, shape.halfExtents, layer};
    }
    if (const auto* sphere = finalCast<const SphereCollider>(&collider)) {
        shapecast::SphereShape shape = sphere->worldShape();
        return StaticColliders::Key{
            Sphere, shape.center, Quaternion::identity(), {shape.radius, 0, 0}, layer};
    }
    if (const auto* capsule = finalCast<const CapsuleCollider>(&collider)) {
        shapecast::CapsuleShape shape = capsule->worldShape();
        Vector3 axis = shape.b - shape.a;
        float length = axis.magnitude();
        Quaternion rotation =
            length > 0.0f ? Quaternion::fromToRotation(Vector3::up(), axis) : Quaternion::identity();
        return StaticColliders::Key{
            Capsule, (shape.a + shape.b) * 0.5f, rotation, {shape.radius, length, 0}, layer};
    }
    return std::nullopt;
}

// Everything a static's key is worked out from. Compared bit for bit, so equal sources always
// give equal keys (a float comparison would take -0 for 0, which a rotation may not).
struct Source {
    Matrix4x4 localToWorld;
    Quaternion rotation;
    std::array<float, 7> own{}; // the collider's own sizes, by kind
    int layer = 0;
    bool operator==(const Source& other) const { return std::memcmp(this, &other, sizeof(Source)) == 0; }
};
static_assert(sizeof(Source) == (16 + 4 + 7 + 1) * sizeof(float), "a source has no padding to compare");

Source sourceOf(const Collider& collider, int kind) {
    Source source;
    source.localToWorld = collider.transform()->localToWorldMatrix();
    source.rotation = collider.transform()->rotation();
    source.layer = collider.gameObject()->layer();
    if (kind == Box) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        source.own = {box.center().x, box.center().y, box.center().z,
                      box.size().x,   box.size().y,   box.size().z};
    } else if (kind == Sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        source.own = {sphere.center().x, sphere.center().y, sphere.center().z, sphere.radius()};
    } else {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        source.own = {capsule.center().x, capsule.center().y, capsule.center().z,
                      capsule.radius(),   capsule.height(),   static_cast<float>(capsule.direction())};
    }
    return source;
}

std::unique_ptr<btCollisionShape> shapeOf(const StaticColliders::Key& key) {
    switch (key.kind) {
    case Box: {
        Vector3 half{std::max(key.size.x, 0.0f), std::max(key.size.y, 0.0f), std::max(key.size.z, 0.0f)};
        auto box = std::make_unique<btBoxShape>(bullet::toBullet(half));
        float thinnest = std::min({half.x, half.y, half.z});
        box->setMargin(std::clamp(thinnest * 0.5f, 0.001f, BoxMargin));
        return box;
    }
    case Sphere:
        return std::make_unique<btSphereShape>(key.size.x);
    default:
        return std::make_unique<btCapsuleShape>(key.size.x, key.size.y);
    }
}

// A body asleep on a static that moves or goes would hang in the air: it wakes up instead.
void wakeTouching(btCollisionWorld& world, const btCollisionObject& object) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = manifold->getBody0() == &object   ? manifold->getBody1()
                                         : manifold->getBody1() == &object ? manifold->getBody0()
                                                                           : nullptr;
        if (other) {
            const_cast<btCollisionObject*>(other)->activate(true);
        }
    }
}

} // namespace

bool StaticColliders::Key::operator==(const Key& other) const {
    return kind == other.kind && layer == other.layer && position == other.position &&
           rotation == other.rotation && size == other.size;
}

struct StaticColliders::Entry {
    std::uint64_t collider = 0; // the id of the collider it stands for
    std::size_t index = 0;      // in entries_
    Key key;
    // What the key was worked out from; none while the key holds a NaN, which never equals itself
    // and so is worked out (and the static placed) again at every sync, as it would be unskipped.
    std::optional<Source> source;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool inWorld = false;
    bool seen = false;
};

StaticColliders::StaticColliders(btCollisionWorld& world) : world_(world) {}

StaticColliders::~StaticColliders() {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        remove(*entry);
    }
}

void StaticColliders::sync(const std::vector<Collider*>& colliders,
                           const std::unordered_set<const Collider*>& excluded) {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        entry->seen = false;
    }
    next_ = 0;
    for (const Collider* collider : colliders) {
        if (collider->isDestroying() || collider->isTrigger() || excluded.contains(collider)) {
            continue;
        }
        const std::uint64_t id = collider->id().packed();
        if (Entry* entry = find(id)) {
            follow(*entry, *collider);
            continue;
        }
        std::optional<Key> key = keyOf(*collider);
        if (!key) {
            continue;
        }
        entries_.push_back(std::make_unique<Entry>());
        Entry& entry = *entries_.back();
        entry.collider = id;
        entry.index = entries_.size() - 1;
        byCollider_[id] = &entry;
        update(entry, *key);
        if (entry.key == entry.key) {
            entry.source = sourceOf(*collider, entry.key.kind);
        }
        entry.seen = true;
    }
    bool removed = false;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (!entry->seen) {
            remove(*entry);
            byCollider_.erase(entry->collider);
            removed = true;
        }
    }
    if (removed) {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->seen; });
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            entries_[i]->index = i;
        }
    }
}

StaticColliders::Entry* StaticColliders::find(std::uint64_t collider) {
    if (next_ < entries_.size() && entries_[next_]->collider == collider) {
        return entries_[next_++].get();
    }
    auto found = byCollider_.find(collider);
    if (found == byCollider_.end()) {
        return nullptr;
    }
    next_ = found->second->index + 1;
    return found->second;
}

// An entry seen again: its static follows the collider if anything it is made from changed.
void StaticColliders::follow(Entry& entry, const Collider& collider) {
    entry.seen = true;
    Source source = sourceOf(collider, entry.key.kind);
    if (entry.source && *entry.source == source) {
        return;
    }
    Key key = *keyOf(collider); // a collider keeps its kind, so it still has a key
    if (!(entry.key == key)) {
        update(entry, key);
    }
    entry.source.reset();
    if (key == key) {
        entry.source = source;
    }
}

void StaticColliders::update(Entry& entry, const Key& key) {
    bool reshaped = !entry.shape || entry.key.kind != key.kind || entry.key.layer != key.layer ||
                    !(entry.key.size == key.size);
    entry.key = key;
    if (entry.inWorld) {
        wakeTouching(world_, entry.object);
    }
    entry.object.setWorldTransform(bullet::toBullet(key.position, key.rotation));
    if (!reshaped) {
        world_.updateSingleAabb(&entry.object);
        return;
    }
    // A new shape or layer means new contact pairs: the object leaves the world and comes back.
    remove(entry);
    entry.shape = shapeOf(key);
    entry.object.setCollisionShape(entry.shape.get());
    entry.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    entry.object.setFriction(Friction);
    entry.object.setRestitution(0.0f);
    entry.object.setUserIndex(key.layer);
    world_.addCollisionObject(&entry.object);
    entry.inWorld = true;
}

void StaticColliders::remove(Entry& entry) {
    if (entry.inWorld) {
        wakeTouching(world_, entry.object);
        world_.removeCollisionObject(&entry.object);
        entry.inWorld = false;
    }
}

} // namespace engine
