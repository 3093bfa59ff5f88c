// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/publicFun.h"

// `{}` is a null pointer for this return type, so a caller gets no object to read through.
publicFun* publicFun::Instance() { return {}; }
void publicFun::shakeCamera() {}
void publicFun::disableShakeCamera() {}
void publicFun::FadeEffect(engine::GameObject*) {}
void publicFun::FadeOver() {}
void publicFun::MTimeScale(float) {}
std::string publicFun::getPhoneUUID() { return {}; }
