#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <memory>

namespace engine {
class AsyncOperation;
class Image;
} // namespace engine

// Drives the loading scene: switches logging off, reports the first start, prepares the saved
// level's layout and loads its scene in the background while the bar fills over 100 frames.
class GameStart : public engine::Component {
public:
    engine::Ref<engine::Image> progressBar;
    int curProgressValue = 0;
    std::shared_ptr<engine::AsyncOperation> operation;

    // Loads "Loading" at once unless it is already the active scene.
    static void Initialize();

    void start() override;
    void update() override;

private:
    engine::Routine loadingRoutine();
};
