/*
 * Builds a rigid body for each joint it is given, ties the bodies together with constraints and
 * then trades poses with the scene around the physics steps. Before a step the bodies take over
 * any shift of the root; after it the joints take over the bodies' poses. The bodies must all
 * exist before the constraints are made, because a constraint needs the shapes and bodies of both
 * its limbs. Parts are kept in limb order, parents first, and writing the pose back depends on
 * that.
 */
#include "engine/anim/RagdollBody.h"

#include "engine/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

using bullet::fromBullet;
using bullet::toBullet;

constexpr float Friction = 0.8f;
// Air and joint friction together: a limb swings out a little and settles instead of flapping.
constexpr float LinearDamping = 0.05f;
constexpr float AngularDamping = 0.85f;
constexpr float BoxMargin = 0.04f;
// A limb slower than these (units and radians per second) counts as still. A pile of bodies
// stays awake while any limb in it twitches faster, so the bar for a twitch sits above
// Bullet's own: small contact kicks in a heap would otherwise keep it awake for good.
constexpr float LinearSleepingSpeed = 1.0f;
constexpr float AngularSleepingSpeed = 2.0f;

float thickness(const LimbShape& shape) {
    if (shape.kind == LimbShape::Capsule) {
        return shape.radius * 2.0f;
    }
    return 2.0f * std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
}

std::unique_ptr<btCollisionShape> solidOf(const LimbShape& shape) {
    if (shape.kind == LimbShape::Box) {
        auto box = std::make_unique<btBoxShape>(toBullet(shape.halfExtents));
        // The margin takes at most half of the thinnest half extent: a box 0.1 thick gets 0.025
        // instead of 0.04.
        box->setMargin(std::min(BoxMargin, thickness(shape) * 0.25f));
        return box;
    }
    // Bullet's capsule height leaves out the round ends, while `halfHeight` reaches to the tip. A
    // half height of 0.3 with radius 0.1 gives a cylinder of 0.4; equal values give 0, a ball.
    float cylinder = std::max(shape.halfHeight - shape.radius, 0.0f) * 2.0f;
    switch (shape.axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(shape.radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(shape.radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(shape.radius, cylinder);
    }
}

// The rotation whose x axis is `along` and whose z axis is as near `side` as that allows.
Quaternion frameAlong(Vector3 along, Vector3 side, Vector3 fallbackSide) {
    // Taking away the share of `side` that runs along the limb leaves the part at right angles to
    // it, which needs `along` to have length one. When the two are almost parallel nothing usable
    // is left, so the fallback takes over.
    Vector3 z = side - along * Vector3::dot(side, along);
    if (z.sqrMagnitude() < 1e-6f) {
        z = fallbackSide - along * Vector3::dot(fallbackSide, along);
    }
    z = z.normalized();
    // With y as z × x, the remaining axis y × z comes out as `along` again.
    return Quaternion::lookRotation(z, Vector3::cross(z, along));
}

} // namespace

// The body points at the solid without owning it, so `solid` is declared first and destroyed last.
// The joint is a reference that can become empty during the fall.
struct RagdollBody::Part {
    Limb limb;
    Ref<Transform> joint;
    LimbShape shape;
    std::unique_ptr<btCollisionShape> solid;
    std::unique_ptr<btRigidBody> body;
};

RagdollBody::RagdollBody(const Setup& setup)
    : world_(Runtime::current().service<DynamicsWorld>()), root_(setup.root), ownColliders_(setup.ownColliders) {
    rootPosition_ = setup.root->position();
    rootRotation_ = setup.root->rotation();
    for (int i = 0; i < LimbCount; ++i) {
        if (setup.joints[i]) {
            addPart(static_cast<Limb>(i), *setup.joints[i], setup);
        }
    }
    // The pelvis is its own parent and gets no constraint. This waits for the loop above, since
    // both ends of a constraint must have a body.
    for (const std::unique_ptr<Part>& part : parts_) {
        Limb parent = limbDefinition(part->limb).parent;
        if (parent == part->limb) {
            continue;
        }
        for (const std::unique_ptr<Part>& candidate : parts_) {
            if (candidate->limb == parent) {
                join(*candidate, *part);
            }
        }
    }
    for (const Collider* collider : ownColliders_) {
        world_.exclude(collider);
    }
    world_.join(this);
}

RagdollBody::~RagdollBody() {
    world_.leave(this);
    for (const Collider* collider : ownColliders_) {
        world_.include(collider);
    }
    btDiscreteDynamicsWorld& bullet = world_.bullet();
    // Constraints refer to their bodies, so they leave the world first. The members follow the
    // same order: `joints_` is declared after `parts_` and is therefore freed before it.
    for (auto joint = joints_.rbegin(); joint != joints_.rend(); ++joint) {
        bullet.removeConstraint(joint->get());
    }
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        bullet.removeRigidBody((*part)->body.get());
    }
}

void RagdollBody::addPart(Limb limb, Transform& joint, const Setup& setup) {
    std::vector<const Transform*> others;
    for (Transform* other : setup.joints) {
        if (other && other != &joint) {
            others.push_back(other);
        }
    }
    auto part = std::make_unique<Part>();
    part->limb = limb;
    part->joint = &joint;
    part->shape = limbShape(joint, others);
    part->solid = solidOf(part->shape);

    // A torso share of 0.34 in a figure of 70 kg makes 23.8 kg. The share of a missing limb is not
    // spread over the others.
    float mass = setup.mass * limbDefinition(limb).massShare;
    btVector3 inertia;
    part->solid->calculateLocalInertia(mass, inertia);
    Quaternion rotation = joint.rotation();
    // A body's origin is the centre of its solid, not the joint. This offset, turned into world
    // axes, leads from one to the other, and `writePose` takes it off again.
    Vector3 offset = rotation * part->shape.center;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, part->solid.get(), inertia);
    info.m_startWorldTransform = toBullet(joint.position() + offset, rotation);
    info.m_linearDamping = LinearDamping;
    info.m_angularDamping = AngularDamping;
    info.m_friction = Friction;
    info.m_restitution = 0.0f;
    info.m_linearSleepingThreshold = LinearSleepingSpeed;
    info.m_angularSleepingThreshold = AngularSleepingSpeed;
    part->body = std::make_unique<btRigidBody>(info);

    const Motion& motion = setup.motions[static_cast<int>(limb)];
    // The centre moves with the joint and also circles around it: a turn of 2 radians per second
    // with the centre 0.2 away at a right angle adds 0.4 units per second.
    part->body->setLinearVelocity(toBullet(motion.velocity + Vector3::cross(motion.angularVelocity, offset)));
    part->body->setAngularVelocity(toBullet(motion.angularVelocity));
    // A thin limb falling fast would tunnel through a thin floor between two substeps.
    part->body->setCcdMotionThreshold(thickness(part->shape) * 0.5f);
    // The swept sphere has to fit inside the limb: at a thickness of 0.1 its radius is 0.04, and
    // the sweep sets in once a substep moves the limb more than 0.05.
    part->body->setCcdSweptSphereRadius(thickness(part->shape) * 0.4f);
    part->body->setUserIndex(setup.layer);
    part->body->setUserIndex2(setup.collisionLayers);
    world_.bullet().addRigidBody(part->body.get());
    parts_.push_back(std::move(part));
}

// The joint sits at the child's joint object. Its frame is the same in both limbs at the rest
// pose, so the limits count from there: x runs along the child limb, z is the figure's sideways
// axis (the hinge's axis).
void RagdollBody::join(const Part& parent, const Part& child) {
    Transform& parentJoint = *parent.joint;
    Transform& childJoint = *child.joint;
    Quaternion parentRotation = parentJoint.rotation();
    // How the child joint's frame sits in the parent's when the child's own rotation is zero.
    Quaternion rest = Quaternion::inverse(parentRotation) * childJoint.rotation() *
                      Quaternion::inverse(childJoint.localRotation());
    // Only the parent's rotation is undone, not its scale, because the limb shapes are in world
    // units too.
    Vector3 pivot = Quaternion::inverse(parentRotation) * (childJoint.position() - parentJoint.position());
    // A bare joint's ball is centred on the joint and gives no direction, so the limb is taken to
    // hang down.
    Vector3 along = child.shape.center.sqrMagnitude() > 1e-8f ? child.shape.center.normalized() : Vector3::down();
    Quaternion frame = frameAlong(rest * along, rest * Vector3::right(), rest * Vector3::forward());

    // Both frames are measured from the solids' centres, where the bodies have their origins. They
    // coincide when the child's rotation is the parent's times `rest`, which is the zero point of
    // the limits.
    btTransform inParent = toBullet(pivot - parent.shape.center, frame);
    btTransform inChild = toBullet(-child.shape.center, Quaternion::inverse(rest) * frame);
    const LimbJoint& limits = limbDefinition(child.limb).joint;
    std::unique_ptr<btTypedConstraint> constraint;
    if (limits.kind == LimbJoint::Hinge) {
        // Negating the limits also swaps them: a knee's 3 to 140 degrees goes in as -140 to -3, so
        // the lower end stays first.
        auto hinge = std::make_unique<btHingeConstraint>(*parent.body, *child.body, inParent, inChild);
        // Bullet counts a hinge's angle the other way round from a turn about its axis.
        hinge->setLimit(-limits.bendMax * Mathf::Deg2Rad, -limits.bendMin * Mathf::Deg2Rad);
        constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*parent.body, *child.body, inParent, inChild);
        // Equal swing limits make a round cone, and the twist is about x, the limb's own length.
        cone->setLimit(limits.swing * Mathf::Deg2Rad, limits.swing * Mathf::Deg2Rad, limits.twist * Mathf::Deg2Rad);
        constraint = std::move(cone);
    }
    // `true` stops the two joined limbs from colliding with each other; their solids can overlap
    // at the joint and would be pushed apart there.
    world_.bullet().addConstraint(constraint.get(), true);
    joints_.push_back(std::move(constraint));
}

void RagdollBody::push(Vector3 impulse, Vector3 point) {
    Part* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const std::unique_ptr<Part>& part : parts_) {
        const btTransform& placed = part->body->getWorldTransform();
        Vector3 local = Quaternion::inverse(fromBullet(placed.getRotation())) * (point - fromBullet(placed.getOrigin()));
        // `local` counts from the solid's centre, while `distance` expects the joint's frame,
        // hence the added centre. On a tie, such as a point inside two limbs, the earlier limb is
        // kept.
        float distance = part->shape.distance(local + part->shape.center);
        if (!nearest || distance < nearestDistance) {
            nearest = part.get();
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        return;
    }
    // An impulse alone does not wake a sleeping body. Its lever arm runs from the body's centre,
    // in world axes.
    nearest->body->activate(true);
    nearest->body->applyImpulse(toBullet(impulse), toBullet(point) - nearest->body->getWorldTransform().getOrigin());
}

// `beforeStep` brings the stored position up to date but not the stored rotation. A move therefore
// counts until the next step takes it over, while a turn goes on counting until it is undone.
bool RagdollBody::rootPlacedByOthers() const {
    Transform* root = root_.get();
    return root && (!(root->position() == rootPosition_) || !(root->rotation() == rootRotation_));
}

void RagdollBody::beforeStep() {
    Transform* root = root_.get();
    if (!root) {
        return;
    }
    // Only the shift is passed on; a turn of the root leaves the bodies where they are. Without
    // this, `writePose` would pull the joints back to the old place.
    Vector3 moved = root->position() - rootPosition_;
    if (moved == Vector3::zero()) {
        return;
    }
    for (const std::unique_ptr<Part>& part : parts_) {
        btTransform placed = part->body->getWorldTransform();
        placed.setOrigin(placed.getOrigin() + toBullet(moved));
        part->body->setWorldTransform(placed);
        // Bullet keeps a separate transform for interpolation, so it has to take the same shift.
        part->body->setInterpolationWorldTransform(placed);
        // A sleeping limb may have lost what it rested on, so it has to be simulated again.
        part->body->activate(true);
    }
    // Storing the new position keeps the same shift from being added again in the next step.
    rootPosition_ = root->position();
}

bool RagdollBody::awake() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const std::unique_ptr<Part>& part) { return part->body->isActive(); });
}

void RagdollBody::afterStep() {
    bool nowAwake = awake();
    // The step in which the last limb falls asleep is still written, so the joints end at the
    // final pose. After that nothing is written until a body wakes.
    if (wasAwake_ || nowAwake) {
        writePose();
    }
    // This holds only in the step that goes from awake to asleep, so each time the figure settles
    // gives one record.
    if (wasAwake_ && !nowAwake && !parts_.empty()) {
        Vector3 pelvis = parts_.front()->joint ? parts_.front()->joint->position() : Vector3::zero();
        Trace::record("ragdoll_rest", {{"object", root_ ? root_->gameObject()->name() : std::string()},
                                       {"x", pelvis.x}, {"y", pelvis.y}, {"z", pelvis.z}});
    }
    wasAwake_ = nowAwake;
}

// Setting a parent joint carries its children along, so a child written before its parent would be
// displaced again. The order of `parts_` prevents that.
void RagdollBody::writePose() {
    for (const std::unique_ptr<Part>& part : parts_) {
        Transform* joint = part->joint.get();
        if (!joint) {
            continue;
        }
        const btTransform& placed = part->body->getWorldTransform();
        Quaternion rotation = fromBullet(placed.getRotation());
        joint->setPosition(fromBullet(placed.getOrigin()) - rotation * part->shape.center);
        joint->setRotation(rotation);
    }
}

} // namespace engine
