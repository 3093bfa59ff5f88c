#pragma once

#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
// Named by the asset-bundle download only: no bundle format exists, so that download always
// reports nothing.
class AssetBundle;
class Texture;
} // namespace engine

// A server path of the analytics server.
enum class HTTPPATH : std::int32_t { DOT = 0 };

// Static configuration: the path table and the analytics server's base URL (a setting).
class GlobleConf {
public:
    static std::map<HTTPPATH, std::string>& mPaths();
    static const std::string& mIP();
};

// The one component through which the game talks to the analytics server; requests run as
// routines on its persistent object and report through callbacks.
class HTTP : public engine::Component {
public:
    using ResultCallback = std::function<void(const engine::WebRequest&, const nlohmann::json&)>;
    using RequestCallback = std::function<void(const engine::WebRequest&)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
    using AssetBundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
    using SoundCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    static inline engine::Ref<HTTP> instance;
    static HTTP* Instance();

    std::map<HTTPPATH, std::string>* mPaths = nullptr;
    std::string ip;

    HTTP();
    void init();

    // Returns the routine of the request, which runs until the answer has been handled.
    engine::RoutineHandle Get(const std::string& url, ResultCallback actionResult);
    void Post(const std::string& serverURL, const std::vector<std::pair<std::string, std::string>>& paramDic,
              ResultCallback actionResult);
    void DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                      RequestCallback actionResult);
    void GetTexture(const std::string& url, TextureCallback actionResult);
    void GetAssetBundle(const std::string& url, AssetBundleCallback actionResult);
    void GetAudioClip(const std::string& url, SoundCallback actionResult, engine::AudioType audioType);

    engine::RoutineHandle sendMDot(const std::string& phone_id, std::int32_t dot_id, const std::string& dot_str,
                                   ResultCallback actionResult);
    void sendMDot1(const std::vector<std::pair<std::string, std::string>>& dic, ResultCallback actionResult);
    void postMDot(const std::string& phone_id, std::int32_t dot_id, const std::string& dot_str,
                  ResultCallback actionResult);

private:
    std::string dotUrl() const;

    engine::Routine getRoutine(std::string url, ResultCallback actionResult);
    engine::Routine postRoutine(std::string serverURL, std::vector<engine::FormField> form,
                                ResultCallback actionResult);
    engine::Routine downloadRoutine(std::string url, std::string downloadFilePathAndName,
                                    RequestCallback actionResult);
    engine::Routine textureRoutine(std::string url, TextureCallback actionResult);
    engine::Routine assetBundleRoutine(std::string url, AssetBundleCallback actionResult);
    engine::Routine audioClipRoutine(std::string url, engine::AudioType audioType,
                                     SoundCallback actionResult);
};
