#include "engine/net/WebTransfer.h"

#include "engine/net/TransportHandle.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/render/Texture.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <span>
#include <system_error>
#include <utility>

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Only http and https leave the machine; an analytics path with analytics off is a path alone.
std::string urlProblem(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (schemeEnd != 0 && url.size() > schemeEnd) {
        return {};
    }
    if (url.starts_with('/') && !AnalyticsSettings::enabled()) {
        return "analytics is off (no --analytics-url or " +
               std::string(AnalyticsSettings::EnvironmentVariable) + " was given): nothing was sent for " +
               std::string(url);
    }
    return "not an http or https URL: \"" + std::string(url) + "\"; nothing was sent";
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

WebTransfer::WebTransfer(std::uint64_t serial, std::string method, std::string url, ResponseKind kind)
    : serial(serial), method(std::move(method)), url(std::move(url)), kind(kind) {}

WebTransfer::~WebTransfer() {
    release();
}

void WebTransfer::prepare(const WebTimeouts& timeouts) {
    if (std::string problem = urlProblem(url); !problem.empty()) {
        failLocally(Failure::Network, std::move(problem));
        return;
    }
    if (kind == ResponseKind::File && !openPartialFile()) {
        failLocally(Failure::Data, fileError_ + "; nothing was sent");
        return;
    }
    openTransport(timeouts);
}

bool WebTransfer::openPartialFile() {
    partial_ = target.string() + ".part" + std::to_string(serial);
    file_ = std::fopen(partial_.c_str(), "wb");
    if (!file_) {
        fileError_ = "cannot write " + partial_.string() + ": " + std::strerror(errno);
        partial_.clear();
        return false;
    }
    return true;
}

bool WebTransfer::receive(const char* data, std::size_t size) {
    if (kind != ResponseKind::File) {
        body.append(data, size);
        return true;
    }
    if (std::fwrite(data, 1, size, file_) != size) {
        fileError_ = "cannot write " + partial_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void WebTransfer::failLocally(Failure kindOfFailure, std::string why) {
    failure = kindOfFailure;
    error = std::move(why);
    release();
    done = true;
}

void WebTransfer::finish(long status, std::optional<std::string> networkError) {
    responseCode = status;
    if (networkError) {
        bool local = !fileError_.empty();
        failure = local ? Failure::Data : Failure::Network;
        error = local ? fileError_ : std::move(*networkError);
    } else if (responseCode >= 400) {
        failure = Failure::Http;
        error = "HTTP status " + std::to_string(responseCode);
    } else {
        deliver();
    }
    release();
    done = true;
}

void WebTransfer::deliver() {
    if (kind == ResponseKind::File) {
        completeFile();
    } else if (kind != ResponseKind::Text) {
        decode();
    }
}

void WebTransfer::completeFile() {
    std::FILE* file = std::exchange(file_, nullptr);
    if (std::fclose(file) != 0) {
        failure = Failure::Data;
        error = "cannot write " + partial_.string() + ": " + std::strerror(errno);
        return;
    }
    std::error_code renameError;
    std::filesystem::rename(partial_, target, renameError);
    if (renameError) {
        failure = Failure::Data;
        error = "cannot move the download to " + target.string() + ": " + renameError.message();
        return;
    }
    partial_.clear();
}

void WebTransfer::decode() {
    std::string problem;
    if (kind == ResponseKind::Texture) {
        texture = decodeImage(bytesOf(body), url, &problem);
    } else {
        clip = decodeWav(bytesOf(body), url, &problem);
    }
    if (!texture && !clip) {
        failure = Failure::Data;
        error = "cannot decode the answer from " + url + ": " + problem;
    }
}

// Closes the transport's handle and removes what is left of an unfinished download.
void WebTransfer::release() {
    handle.reset();
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!partial_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(partial_, ignored);
        partial_.clear();
    }
}

} // namespace engine
