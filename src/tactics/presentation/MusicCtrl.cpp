// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/MusicCtrl.h"

void MusicCtrl::awake() {}
void MusicCtrl::start() {}
void MusicCtrl::PlayBGaudio() {}
void MusicCtrl::PlayBGaudio(const std::string&) {}
void MusicCtrl::StopBGaudio() {}
void MusicCtrl::PauseBGaudio() {}
void MusicCtrl::isBgMusicPlay(bool) {}
void MusicCtrl::PlayAudioEffect(const std::string&, float) {}
void MusicCtrl::PlayAudioEffect(const std::string&, float, float) {}
// The co_return makes this a coroutine, so a call gives an engine::Routine that plays nothing;
// without it the body would end with no value returned.
engine::Routine MusicCtrl::playAfter(std::string, float, float) { co_return; }
