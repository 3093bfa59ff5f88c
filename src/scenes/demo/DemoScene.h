#pragma once

namespace engine {
class ResourceStore;
}

namespace scenes {

// A small scene that exercises objects, routines and tweens: blobs are made, travel, shrink and go.
void buildDemoScene();
void addDemoResources(engine::ResourceStore& resources);

} // namespace scenes
