// Placeholder definitions: replaced by the real implementation.
#include "telemetry/HTTP.h"

std::map<HTTPPATH, std::string>& GlobleConf::mPaths() {
    static std::map<HTTPPATH, std::string> paths;
    return paths;
}
const std::string& GlobleConf::mIP() {
    static std::string ip;
    return ip;
}
HTTP* HTTP::Instance() { return {}; }
HTTP::HTTP() {}
void HTTP::init() {}
void HTTP::Get(const std::string&, ResultCallback) {}
void HTTP::DownloadFile(const std::string&, const std::string&, RequestCallback) {}
void HTTP::GetTexture(const std::string&, TextureCallback) {}
void HTTP::GetAssetBundle(const std::string&, AssetBundleCallback) {}
void HTTP::GetAudioClip(const std::string&, SoundCallback, engine::AudioType) {}
void HTTP::sendMDot(const std::string&, std::int32_t, const std::string&, ResultCallback) {}
void HTTP::sendMDot1(const std::vector<std::pair<std::string, std::string>>&, ResultCallback) {}
void HTTP::postMDot(const std::string&, std::int32_t, const std::string&, ResultCallback) {}
void HTTP::Post(const std::string&, const std::vector<std::pair<std::string, std::string>>&, ResultCallback) {}
