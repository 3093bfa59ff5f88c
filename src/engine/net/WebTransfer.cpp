/*
 * Handles the two ends of a request's life on the frame thread. prepare checks the URL, opens the
 * temporary file of a download and packs everything into a job; complete later moves the job's
 * answer into the transfer. A request that cannot be sent gets no job: failLocally marks it done
 * with its reason, and its response code stays 0.
 */
#include "engine/net/WebTransfer.h"

#include "engine/net/TransferJob.h"
#include "engine/platform/AnalyticsSettings.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is folded, so the prefix must be lower case. The cast is needed because
        // tolower is undefined for negative char values.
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
    // With analytics on, a path such as "/hit" gets the general message below instead.
    if (url.starts_with('/') && !AnalyticsSettings::enabled()) {
        return "analytics is off (no --analytics-url or " +
               std::string(AnalyticsSettings::EnvironmentVariable) + " was given): nothing was sent for " +
               std::string(url);
    }
    return "not an http or https URL: \"" + std::string(url) + "\"; nothing was sent";
}

} // namespace

WebTransfer::WebTransfer(std::uint64_t serial, std::string method, std::string url, ResponseKind kind)
    : serial(serial), method(std::move(method)), url(std::move(url)), kind(kind) {}

std::unique_ptr<TransferJob> WebTransfer::prepare(const WebTimeouts& timeouts) {
    if (std::string problem = urlProblem(url); !problem.empty()) {
        failLocally(Failure::Network, std::move(problem));
        return nullptr;
    }
    TransferOrder order{serial, method, url, kind, formBody, timeouts, target, {}, nullptr};
    if (kind == ResponseKind::File) {
        // Opened here, so that a download that cannot be written fails at once.
        order.partial = target.string() + ".part" + std::to_string(serial);
        // For the target "a.bin" and serial 7 this opens "a.bin.part7". The serial keeps two
        // downloads to the same target apart, and the target itself is not touched.
        order.file = std::fopen(order.partial.c_str(), "wb");
        if (!order.file) {
            failLocally(Failure::Data, "cannot write " + order.partial.string() + ": " + std::strerror(errno) +
                                           "; nothing was sent");
            return nullptr;
        }
    }
    return std::make_unique<TransferJob>(std::move(order));
}

void WebTransfer::failLocally(Failure kindOfFailure, std::string why) {
    failure = kindOfFailure;
    error = std::move(why);
    done = true;
}

// Moves the results out, so the job is spent afterwards and must not be completed a second time.
void WebTransfer::complete(TransferJob& job) {
    responseCode = job.responseCode;
    failure = job.failure;
    error = std::move(job.error);
    body = std::move(job.body);
    texture = std::move(job.texture);
    clip = std::move(job.clip);
    done = true;
}

} // namespace engine
