#pragma once

#include "engine/scene/Component.h"

class PlayerMove;

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scenes::cameraDemo {

// The demo's keys: sounds, effects, shake, slow motion, the text fade and the music switch. The
// fighter's mover raises Space (the target marker) and Return (a hit).
class CameraDemoKeys : public engine::Component {
public:
    engine::Ref<engine::GameObject> fighter;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> banner;

    void start() override;
    void update() override;

    void markTarget();
    void playHit();

private:
    void playSounds();
    void toggleMusic();
    void toggleSlowMotion();
    void fadeBanner();
    void showStatus();

    bool slowMotion = false;
};

} // namespace scenes::cameraDemo
