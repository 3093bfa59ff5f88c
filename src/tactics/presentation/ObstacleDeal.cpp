/*
 * Paints scenery roots by the side of the arena centre they stand on, see-through on the camera's
 * side and opaque on the other. update() works out the side of each root, stillPainted() compares
 * it with the note kept in painted_, and paint() sets the colours and rewrites that note. Entries
 * of painted_ match ObstacleRoots by index.
 */
#include "tactics/presentation/ObstacleDeal.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Alphas of "_Color", "_ColorDimExtra" and "_ColorGradient" while scenery is see-through
// (148, 140 and 50 of 255).
constexpr float SeeThroughAlpha1 = 0.5803922f;
constexpr float SeeThroughAlpha2 = 0.54901963f;
constexpr float SeeThroughAlpha3 = 0.19607843f;

engine::Color withAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace

void ObstacleDeal::awake() {
    instance = this;
}

void ObstacleDeal::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !sceneRoot || !camera) {
        return;
    }
    engine::Vector3 centre = sceneRoot->position();
    engine::Vector3 cameraPosition = camera->transform()->position();
    engine::Vector3 towardsCamera = engine::Vector3{cameraPosition.x, 0.0f, cameraPosition.z} - centre;
    // A new entry starts with complete false, so its root is painted the first time it is met.
    painted_.resize(ObstacleRoots.size());
    for (std::size_t i = 0; i < ObstacleRoots.size(); ++i) {
        engine::Transform* root = ObstacleRoots[i].get();
        if (!root) {
            continue;
        }
        // Positive means the camera's side. With the centre at the origin and towardsCamera (0, 0,
        // -10), a root at (2, 0, -5) gives 50 and is see-through, one at (2, 0, 5) gives -50 and
        // is opaque; exactly 0 is opaque too.
        bool seeThrough = engine::Vector3::dot(towardsCamera, root->position() - centre) > 0.0f;
        if (!stillPainted(painted_[i], *root, seeThrough)) {
            paint(*root, seeThrough, painted_[i]);
        }
    }
}

bool ObstacleDeal::stillPainted(const Painted& painted, const engine::Transform& root, bool seeThrough) const {
    if (!painted.complete || painted.root != root.id() || painted.seeThrough != seeThrough ||
        painted.color1 != color1 || painted.color2 != color2 || painted.color3 != color3) {
        return false;
    }
    const std::vector<engine::Transform*>& children = root.children();
    // The sizes must agree before pieces is indexed by child below.
    if (children.size() != painted.pieces.size()) {
        return false;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Painted::Piece& piece = painted.pieces[i];
        const engine::MeshRenderer* renderer = piece.renderer.get();
        if (children[i]->id() != piece.child || !renderer || renderer->isDestroying() ||
            renderer->material().revision() != piece.revision) {
            return false;
        }
    }
    return true;
}

void ObstacleDeal::paint(engine::Transform& root, bool seeThrough, Painted& painted) {
    painted = {root.id(), seeThrough, color1, color2, color3, {}, true};
    for (engine::Transform* child : root.children()) {
        auto* renderer = child->gameObject()->getComponent<engine::MeshRenderer>();
        if (!renderer) {
            painted.complete = false;
            continue;
        }
        engine::Material& material = renderer->material();
        material.setColor("_Color", withAlpha(color1, seeThrough ? SeeThroughAlpha1 : 1.0f));
        material.setColor("_ColorDimExtra", withAlpha(color2, seeThrough ? SeeThroughAlpha2 : 1.0f));
        material.setColor("_ColorGradient", withAlpha(color3, seeThrough ? SeeThroughAlpha3 : 1.0f));
        // The revision is read after the three writes, so the note covers them and they do not
        // pass for an outside change next frame.
        painted.pieces.push_back({child->id(), renderer, material.revision()});
    }
}
