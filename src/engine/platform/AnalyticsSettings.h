#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The analytics server's base URL, the one external setting: "http" or "https", a host and an
// optional port, with no path and no trailing slash (paths are appended to it as they are).
class AnalyticsSettings {
public:
    static constexpr const char* EnvironmentVariable = "BRAWL_ANALYTICS_URL";

    // Called by the executable at start with the --analytics-url value, which wins over the
    // environment variable. A value that is given but empty switches analytics off quietly; a
    // bad value gets one error line and leaves analytics off.
    static void configure(const std::optional<std::string>& commandLineValue);

    static bool enabled();
    // The checked base URL; empty while analytics is off. A request to a path alone (what an
    // analytics URL is then) completes at once with the network-error flag and sends nothing.
    static const std::string& baseUrl();
};

// Why `url` is not a usable base URL; empty when it is.
std::string checkAnalyticsBaseUrl(std::string_view url);

} // namespace engine
