#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>

// The shared screen-feedback utility: camera shake, the text fade, the global time scale and
// the device id. Made on first use; lives for the whole run.
class publicFun : public engine::Component {
public:
    static inline engine::Ref<publicFun> instance;
    static publicFun* Instance();

    bool canShakeCamera = true;
    engine::Ref<engine::GameObject> fadeObj;

    void shakeCamera();
    void disableShakeCamera();
    void FadeEffect(engine::GameObject* obj);
    void FadeOver();
    void MTimeScale(float scaler);
    std::string getPhoneUUID();
};
