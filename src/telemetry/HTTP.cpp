/*
 * Sends web requests as routines and hands their results to callbacks. Public methods build a URL
 * or form and start a private routine, which waits for the answer and then decides whether the
 * callback runs. The three analytics senders all build on `dotUrl` and go out through `Get` or
 * `Post`, so their answers must be JSON to reach a callback. `init` has to run before any of them,
 * because it sets the path table they read.
 */
#include "telemetry/HTTP.h"

#include "core/PersistentInstance.h"
#include "engine/net/Json.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

using engine::Log;
using engine::WebRequest;

namespace {

void logFailure(const std::string& url, const WebRequest& request) {
    Log::error(url);
    Log::error(request.error());
}

// Hands a successful answer's body to the callback once it has parsed as JSON.
void deliverJson(const WebRequest& request, const HTTP::ResultCallback& actionResult) {
    nlohmann::json body;
    std::string error;
    // An unparsable body is logged and the callback is never called, so a caller waiting for it
    // hears nothing.
    if (!engine::parseJson(request.text(), body, &error)) {
        Log::error(request.url() + ": the answer is not JSON: " + error);
        return;
    }
    actionResult(request, body);
}

} // namespace

std::map<HTTPPATH, std::string>& GlobleConf::mPaths() {
    // Built on the first call and shared from then on; the reference is mutable, so a changed path
    // also shows through the pointer that `HTTP` keeps.
    static std::map<HTTPPATH, std::string> paths{{HTTPPATH::DOT, "/api/dot/save"}};
    return paths;
}

// The setting of the running runtime: checked once when the runtime is configured.
const std::string& GlobleConf::mIP() {
    return engine::AnalyticsSettings::baseUrl();
}

HTTP* HTTP::Instance() { return persistentInstance(instance, "HTTP"); }

// Only `ip` is ready after construction; `mPaths` stays null until `init`.
HTTP::HTTP() : ip(GlobleConf::mIP()) {}

// Required before `dotUrl`, which dereferences `mPaths`. The base URL is read again here,
// replacing the value taken at construction.
void HTTP::init() {
    mPaths = &GlobleConf::mPaths();
    ip = GlobleConf::mIP();
}

engine::RoutineHandle HTTP::Get(const std::string& url, ResultCallback actionResult) {
    Log::debug("GET:" + url);
    return startRoutine(getRoutine(url, std::move(actionResult)));
}

void HTTP::Post(const std::string& serverURL,
                const std::vector<std::pair<std::string, std::string>>& paramDic,
                ResultCallback actionResult) {
    Log::debug("POST:" + serverURL);
    std::vector<engine::FormField> form;
    // Pairs keep their order, and a repeated name stays as a separate field.
    for (const auto& [name, value] : paramDic) {
        form.push_back({name, value});
    }
    startRoutine(postRoutine(serverURL, std::move(form), std::move(actionResult)));
}

void HTTP::DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                        RequestCallback actionResult) {
    startRoutine(downloadRoutine(url, downloadFilePathAndName, std::move(actionResult)));
}

void HTTP::GetTexture(const std::string& url, TextureCallback actionResult) {
    startRoutine(textureRoutine(url, std::move(actionResult)));
}

void HTTP::GetAssetBundle(const std::string& url, AssetBundleCallback actionResult) {
    startRoutine(assetBundleRoutine(url, std::move(actionResult)));
}

void HTTP::GetAudioClip(const std::string& url, SoundCallback actionResult, engine::AudioType audioType) {
    startRoutine(audioClipRoutine(url, audioType, std::move(actionResult)));
}

// Joins base and path with no separator between them; the path brings its own leading slash. `at`
// throws if the table has lost its DOT entry.
std::string HTTP::dotUrl() const {
    return ip + mPaths->at(HTTPPATH::DOT);
}

engine::RoutineHandle HTTP::sendMDot(const std::string& phone_id, std::int32_t dot_id, const std::string& dot_str,
                                     ResultCallback actionResult) {
    // With "p7", 1001 and "firstUseCard" the query is
    // `?phone_id=p7&dot_id=1001&dot_str=firstUseCard`. The number needs no encoding, being only
    // digits and perhaps a minus sign.
    std::string url = dotUrl() + "?phone_id=" + engine::encodeQueryComponent(phone_id) +
                      "&dot_id=" + std::to_string(dot_id) + "&dot_str=" + engine::encodeQueryComponent(dot_str);
    return Get(url, std::move(actionResult));
}

void HTTP::sendMDot1(const std::vector<std::pair<std::string, std::string>>& dic,
                     ResultCallback actionResult) {
    std::string url = dotUrl() + "?";
    // Every pair brings its own "&": a=1 and b=2 give `?a=1&b=2&`, and an empty list leaves just
    // the "?".
    for (const auto& [key, value] : dic) {
        url += engine::encodeQueryComponent(key) + "=" + engine::encodeQueryComponent(value) + "&";
    }
    Get(url, std::move(actionResult));
}

void HTTP::postMDot(const std::string& phone_id, std::int32_t dot_id, const std::string& dot_str,
                    ResultCallback actionResult) {
    // Values go into the form as they are, whereas the two GET variants encode them while building
    // the URL.
    Post(dotUrl(), {{"phone_id", phone_id}, {"dot_id", std::to_string(dot_id)}, {"dot_str", dot_str}},
         std::move(actionResult));
}

// Parameters are taken by value because the routine outlives the call that started it; references
// to the caller's strings could dangle after the first wait. The same holds for the other routines
// here.
engine::Routine HTTP::getRoutine(std::string url, ResultCallback actionResult) {
    WebRequest done = co_await WebRequest::get(url);
    // A failed request ends in the log only, without a callback.
    if (done.failed()) {
        logFailure(url, done);
        co_return;
    }
    Log::debug(std::to_string(done.responseCode()));
    if (actionResult) {
        deliverJson(done, actionResult);
    }
}

engine::Routine HTTP::postRoutine(std::string serverURL, std::vector<engine::FormField> form,
                                  ResultCallback actionResult) {
    // The form is moved away as it is no longer needed, but `serverURL` must survive for the
    // failure log.
    WebRequest done = co_await WebRequest::postForm(serverURL, std::move(form));
    if (done.failed()) {
        logFailure(serverURL, done);
        co_return;
    }
    if (actionResult) {
        deliverJson(done, actionResult);
    }
}

engine::Routine HTTP::downloadRoutine(std::string url, std::string downloadFilePathAndName,
                                      RequestCallback actionResult) {
    WebRequest done = co_await WebRequest::downloadFile(url, downloadFilePathAndName);
    // Runs after a failure too, so the callback has to check `failed()` before it relies on the
    // file.
    if (actionResult) {
        actionResult(done);
    }
}

engine::Routine HTTP::textureRoutine(std::string url, TextureCallback actionResult) {
    WebRequest done = co_await WebRequest::getTexture(url);
    if (actionResult) {
        // Failure is reported as a null texture, so the callback runs either way and must test its
        // argument.
        actionResult(done.failed() ? nullptr : done.texture());
    }
}

engine::Routine HTTP::assetBundleRoutine(std::string url, AssetBundleCallback actionResult) {
    co_await WebRequest::getAssetBundle(url);
    if (actionResult) {
        actionResult(nullptr);
    }
}

engine::Routine HTTP::audioClipRoutine(std::string url, engine::AudioType audioType,
                                       SoundCallback actionResult) {
    WebRequest done = co_await WebRequest::getAudioClip(url, audioType);
    // Unlike the texture case, a failed audio request leaves the callback uncalled.
    if (actionResult && !done.failed()) {
        actionResult(done.audioClip());
    }
}
