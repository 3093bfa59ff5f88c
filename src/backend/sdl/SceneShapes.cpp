// What the scene painter collects: mesh triangles, particles and world-space widgets.
#include "backend/sdl/ScenePainter.h"
#include "backend/sdl/UiQuad.h"
#include "engine/Runtime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace backend::sdl {
namespace {

// Of the upper left 3 x 3 part only, as moving does not matter here. Its sign tells mirroring: a
// scale of (-1, 1, 1) gives -1, while flipping two axes gives +1 again.
float determinant3(const engine::Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// Null means the mesh is drawn in its plain colour. A texture with an offset comes from a separate
// lookup for shifted copies.
SDL_Texture* textureOf(const engine::Material& material, TextureCache& textures) {
    const auto& texture = material.mainTexture();
    engine::Vector2 offset = material.mainTextureOffset();
    if (!texture) {
        return nullptr;
    }
    return offset.x == 0.0f && offset.y == 0.0f ? textures.get(texture) : textures.shifted(texture, offset);
}

// Matrix products inlined: they run for every corner of every mesh.
engine::Vector4 transformed(const engine::Matrix4x4& m, engine::Vector3 p) {
    // The point counts as having w = 1. The fourth row is worked out too, since clipping and the
    // perspective divide need the resulting w.
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3),
            m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3)};
}

// Leaves out the fourth row, so it suits matrices that move, turn and scale, but not a projection.
engine::Vector3 movedPoint(const engine::Matrix4x4& m, engine::Vector3 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

engine::Vector3 unitDirection(const engine::Matrix4x4& m, engine::Vector3 v) {
    engine::Vector3 turned{m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
                           m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                           m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    float lengthSquared = engine::Vector3::dot(turned, turned);
    // A direction shorter than about 1e-12 is returned as it is, because dividing by a length near
    // zero would give infinities or NaN.
    return lengthSquared > 1e-24f ? turned * (1.0f / std::sqrt(lengthSquared)) : turned;
}

// Texture pixels per unit of a world-space label, in powers of two, from how large it shows:
// enough to stay sharp up close without rendering far labels large.
float textScaleFor(const engine::UiDrawItem& item, const CameraView& view) {
    engine::Vector4 left = view.toClip(item.corners[0]);
    engine::Vector4 right = view.toClip(item.corners[3]);
    // With an end at or behind the camera, or no width, there is no usable size on the screen, so
    // the plain scale is used.
    if (left.w <= 0.0f || right.w <= 0.0f || item.size.x <= 0.0f) {
        return 1.0f;
    }
    SDL_FPoint a = view.toSdl(left);
    SDL_FPoint b = view.toSdl(right);
    float onScreen = std::hypot(b.x - a.x, b.y - a.y) / item.size.x;
    // A label 200 units wide that shows 700 pixels wide has 3.5 pixels per unit. Its log2 is 1.81,
    // which rounds to 2 and gives scale 4. Results stay between 0.25 and 4, and the steps keep a
    // label from needing a new scale at every small camera move. The lower bound inside keeps log2
    // away from zero.
    return std::exp2(std::clamp(std::round(std::log2(std::max(onScreen, 1e-3f))), -2.0f, 2.0f));
}

// Where a triangle sorts among the others (larger is drawn earlier). Most sort by their middle;
// faces turned to the sky sort by their farthest corner, because things stand on them: a floor
// reaching under a fighter must not be drawn over the fighter's legs. `outwards` is the face's
// normal at any length.
float sortDepth(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 outwards,
                engine::Vector3 skyward) {
    constexpr float GroundSlopeSquared = 0.49f; // within about 45 degrees of level
    float up = engine::Vector3::dot(outwards, skyward);
    // Comparing squares spares normalising `outwards`, but loses the sign, so `up > 0` must be
    // tested as well or ceilings would count as floors. A floor with corners at depths 2, 10 and
    // 10 sorts at 10, before a figure at 8. Its mean of 7.33 would put it over the figure.
    if (up > 0.0f && up * up > GroundSlopeSquared * engine::Vector3::dot(outwards, outwards)) {
        return std::max({a.z, b.z, c.z});
    }
    return (a.z + b.z + c.z) / 3.0f;
}

} // namespace

// A renderer seen for the first time or changed is drawn straight into the frame. In the next
// unchanged frame its shapes are recorded, and from then on only copied.
void ScenePainter::addRenderer(const engine::MeshRenderer& renderer) {
    const auto& mesh = renderer.mesh();
    const engine::Material& material = renderer.material();
    engine::Color albedo = material.mainColor();
    // Leaves before the entry is stamped, so shapes kept from earlier are dropped at the end of
    // this paint.
    if (!mesh || albedo.a <= 0.0f) {
        return;
    }
    // Corners read their coordinates by vertex index, so a list of another length cannot be used
    // and the mesh is drawn untextured.
    bool textured = mesh->uv().size() == mesh->vertices().size();
    // Looked up every frame: the image may have changed, and with it the renderer's copy.
    SDL_Texture* texture = textured ? textureOf(material, textures_) : nullptr;
    const engine::Matrix4x4& model = renderer.transform()->localToWorldMatrix();
    CachedRenderer& cached = renderers_[renderer.id()];
    cached.usedInFrame = frame_;
    // Whatever affects the drawn shapes must be compared here or in ViewKey, or stale shapes stay
    // on screen. Locking the weak pointer keeps a new mesh at a freed mesh's address from
    // matching.
    bool unchanged = cached.view == viewGeneration_ && cached.mesh.lock() == mesh &&
                     cached.meshRevision == mesh->revision() && cached.model.m == model.m &&
                     cached.albedo == albedo && cached.texture == texture;
    if (!unchanged) {
        // Moving: drawn straight into the frame, and kept only once it has stood still a frame.
        cached.mesh = mesh;
        cached.meshRevision = mesh->revision();
        cached.model = model;
        cached.albedo = albedo;
        cached.texture = texture;
        cached.view = viewGeneration_;
        cached.kept = false;
        drawMesh(renderer, model, texture, frameShapes_);
        return;
    }
    if (!cached.kept) {
        // The list may still hold shapes from an earlier time of standing still, as a change only
        // resets `kept`.
        cached.shapes.clear();
        drawMesh(renderer, model, texture, cached.shapes);
        cached.kept = true;
    }
    frameShapes_.append(cached.shapes);
}

// Goes through the triangles, skips those facing away or out of view, and adds the rest to `out`,
// which is either the frame's list or the renderer's own. The fields of `pass_` are filled before
// beginMesh, which reads `smooth`.
void ScenePainter::drawMesh(const engine::MeshRenderer& renderer, const engine::Matrix4x4& model,
                            SDL_Texture* texture, ShapeList& out) {
    const auto& mesh = renderer.mesh();
    engine::Color albedo = renderer.material().mainColor();
    pass_.mesh = mesh.get();
    pass_.albedo = albedo;
    pass_.smooth = mesh->normals().size() == mesh->vertices().size();
    pass_.textured = texture != nullptr;
    // A textured mesh blends even with an opaque colour, because the texture's own alpha may let
    // things show through.
    SDL_BlendMode blend = albedo.a < 1.0f || texture ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    beginMesh(*mesh, view_.worldToCamera * model);
    // The camera in the mesh's own space, where the corners' order tells the front from the back
    // even under a mirroring scale; in the camera's space such a scale turns the order around.
    engine::Vector3 eye = movedPoint(pass_.viewToModel, engine::Vector3::zero());
    // Mirroring turns the corners' order around, and with it the cross product taken in the
    // camera's space below. The sign turns it outwards again.
    float outwardsSign = determinant3(model) < 0.0f ? -1.0f : 1.0f;

    const auto& positions = mesh->vertices();
    const auto& triangles = mesh->triangles();
    const std::vector<engine::Vector3>& faces = faceNormals_.of(mesh);
    std::size_t count = positions.size();
    // Written as `t + 2 < size` so that an empty list does not wrap below zero and one or two
    // left-over indices are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        auto a = static_cast<std::size_t>(triangles[t]);
        auto b = static_cast<std::size_t>(triangles[t + 1]);
        auto c = static_cast<std::size_t>(triangles[t + 2]);
        // The range checks come first, since the facing test reads `positions[a]`. A face seen
        // exactly edge-on gives 0 and is skipped as well.
        if (a >= count || b >= count || c >= count ||
            engine::Vector3::dot(faces[t / 3], eye - positions[a]) <= 0.0f) {
            continue;
        }
        finishVertex(a);
        finishVertex(b);
        finishVertex(c);
        // A bit set in all three codes means that all corners lie outside the same side of the
        // view, so nothing can show. Codes 1, 1 and 3 share bit 1 and are skipped. Codes 0, 1 and
        // 0 share none, but their union is not 0, so that triangle has to be cut.
        if ((meshCodes_[a] & meshCodes_[b] & meshCodes_[c]) != 0) {
            continue;
        }
        std::uint8_t codes = meshCodes_[a] | meshCodes_[b] | meshCodes_[c];
        const engine::Vector3& pa = meshView_[a];
        engine::Vector3 outwards =
            engine::Vector3::cross(meshView_[b] - pa, meshView_[c] - pa) * outwardsSign;
        float depth = sortDepth(pa, meshView_[b], meshView_[c], outwards, skyward_);
        // The short way needs all corners in view, as only those have a screen vertex, and colours
        // per corner. A flat mesh takes its colour per face and goes through a polygon.
        if (codes == 0 && pass_.smooth) {
            addTriangle(out, meshScreen_[a], meshScreen_[b], meshScreen_[c], depth, texture, blend);
            continue;
        }
        ClipPolygon polygon;
        polygon.count = 3;
        // Copies, because cutting and flat colouring change them while neighbouring faces still
        // use the shared corners.
        polygon.vertices[0] = meshClip_[a];
        polygon.vertices[1] = meshClip_[b];
        polygon.vertices[2] = meshClip_[c];
        if (!pass_.smooth) {
            engine::Color flat = shade(albedo, outwards.normalized(), light_);
            polygon.vertices[0].color = polygon.vertices[1].color = polygon.vertices[2].color = flat;
        }
        // Sorted by the part that is left: a floor running under the camera sorts by what shows.
        addShape(out, polygon, codes != 0 ? std::nullopt : std::optional{depth}, texture, blend);
    }
}

// Readies the per-corner arrays for a new mesh. Only the finished flags are reset; the other
// arrays may hold the previous mesh's values, so an entry must not be read before finishVertex has
// run for it.
void ScenePainter::beginMesh(const engine::Mesh& mesh, const engine::Matrix4x4& modelView) {
    std::size_t count = mesh.vertices().size();
    pass_.modelView = modelView;
    pass_.viewToModel = modelView.inverse();
    // Normals need the inverse transpose to stay at right angles under uneven scaling. Stretching
    // x by 2 turns the surface direction (1, -1) into (2, -1) and the normal (1, 1) into (0.5, 1),
    // and their dot product is still 0.
    pass_.normalMatrix = pass_.smooth ? pass_.viewToModel.transpose() : engine::Matrix4x4::identity();
    meshView_.resize(count);
    meshClip_.resize(count);
    meshScreen_.resize(count);
    meshCodes_.resize(count);
    meshFinished_.assign(count, 0);
}

void ScenePainter::finishNewVertex(std::size_t i) {
    meshFinished_[i] = 1;
    const engine::Mesh& mesh = *pass_.mesh;
    meshView_[i] = movedPoint(pass_.modelView, mesh.vertices()[i]);
    engine::Vector4 clip = transformed(view_.projection, meshView_[i]);
    engine::Color color =
        pass_.smooth ? shade(pass_.albedo, unitDirection(pass_.normalMatrix, mesh.normals()[i]), light_)
                     : pass_.albedo;
    // Mesh coordinates count v from the bottom, while the texture's first row is its top, so 0.25
    // becomes 0.75.
    engine::Vector2 coordinates =
        pass_.textured ? engine::Vector2{mesh.uv()[i].x, 1.0f - mesh.uv()[i].y} : engine::Vector2{};
    meshClip_[i] = {clip, color, coordinates};
    meshCodes_[i] = outcode(clip);
    // A corner out of view may have a w of zero or less, for which dividing makes no sense. Its
    // triangles are projected only after cutting.
    if (meshCodes_[i] == 0) {
        meshScreen_[i] = toSdl(meshClip_[i]);
    }
}

void ScenePainter::addParticles(engine::Runtime& runtime) {
    for (const engine::ParticleSystem* system : runtime.service<engine::RenderRegistry>().particleSystems()) {
        if (system->isActiveAndEnabled()) {
            addParticleSystem(*system);
        }
    }
}

void ScenePainter::addParticleSystem(const engine::ParticleSystem& system) {
    for (const engine::Particle& particle : system.particles()) {
        // Half the size goes each way along the camera's own axes, so the quad faces the camera: a
        // particle of size 2 reaches 1 to each side. The corners run around the rim, as the fan in
        // addShape needs.
        engine::Vector3 across = view_.right * (particle.size * 0.5f);
        engine::Vector3 along = view_.up * (particle.size * 0.5f);
        const engine::Vector3 corners[4] = {
            particle.position - across - along, particle.position - across + along,
            particle.position + across + along, particle.position + across - along};
        const engine::Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        ClipPolygon polygon;
        polygon.count = 4;
        for (std::size_t i = 0; i < 4; ++i) {
            polygon.vertices[i] = {view_.toClip(corners[i]), particle.color, uv[i]};
        }
        // The centre's depth stands for the whole dot, even when part of it is cut off.
        float depth = view_.worldToCamera.multiplyPoint3x4(particle.position).z;
        addShape(frameShapes_, polygon, depth, dot_.get(), SDL_BLENDMODE_BLEND);
    }
}

void ScenePainter::addWorldCanvases() {
    engine::UiSystem::current().buildWorldDrawList(canvases_);
    UiQuad quad;
    for (const engine::WorldCanvasItems& canvas : canvases_) {
        // All widgets of a canvas sort at its centre, so a tilted canvas is not torn apart by
        // other shapes sorting between its widgets. Among themselves they tie, and their stacking
        // rests on how the sort orders equal depths.
        float depth = view_.worldToCamera.multiplyPoint3x4(canvas.center).z;
        for (const engine::UiDrawItem& item : canvas.items) {
            // Only text is rendered to suit its size on the screen; other widgets take scale 1.
            float scale = item.kind == engine::UiDrawItem::Kind::Text ? textScaleFor(item, view_) : 1.0f;
            if (!resolveUiItem(item, scale, textures_, texts_, quad)) {
                continue;
            }
            ClipPolygon polygon;
            polygon.count = 4;
            for (std::size_t i = 0; i < 4; ++i) {
                polygon.vertices[i] = {view_.toClip(quad.corners[i]), quad.color, quad.uv[i]};
            }
            addShape(frameShapes_, polygon, depth, quad.texture, SDL_BLENDMODE_BLEND);
        }
    }
}

} // namespace backend::sdl
