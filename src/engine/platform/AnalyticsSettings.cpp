/*
 * Picks the analytics base URL from the command line or the environment and keeps it with the
 * current runtime only if it passes the checks. These work from the outside in: scheme, characters
 * that cannot belong to a bare host and port, then the host and the port. Each check returns the
 * reason for a refusal as text, and an empty string means the part passed. The stored string
 * doubles as the on/off switch, so no separate flag can disagree with it.
 */
#include "engine/platform/AnalyticsSettings.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct AnalyticsState {
    std::string baseUrl;
};

AnalyticsState& state() {
    return Runtime::current().service<AnalyticsState>();
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower takes an unsigned char value or EOF; a plain char may be negative,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isHostNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

std::string checkHost(std::string_view host) {
    if (host.empty()) {
        return "it has no host";
    }
    if (host.front() == '[') {
        // The size test refuses "[]" and also a lone "[", for which the range between the brackets
        // would run backwards.
        bool literal = host.size() > 2 && host.back() == ']' &&
                       std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
                       });
        return literal ? "" : "its host is not a bracketed IPv6 address";
    }
    if (host.size() > 253 || !std::all_of(host.begin(), host.end(), isHostNameChar) || host.front() == '.' ||
        host.back() == '.' || host.find("..") != std::string_view::npos) {
        return "its host is not a host name or address";
    }
    return {};
}

std::string checkPort(std::string_view port) {
    // At most five digits keeps the value under 100000, so atoi cannot overflow: "70000" gets this
    // far and fails the range test below. Text that is not all digits becomes 0 and fails there
    // too.
    bool digits = !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    int number = digits ? std::atoi(std::string(port).c_str()) : 0;
    return number >= 1 && number <= 65535 ? "" : "its port is not a number from 1 to 65535";
}

// Splits "host[:port]", keeping a bracketed IPv6 address whole.
std::string checkAuthority(std::string_view authority) {
    // The last colon starts a port only when no ']' follows it: "[::1]:80" splits into "[::1]" and
    // "80", while "[::1]" is all host.
    std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        if (std::string problem = checkHost(authority.substr(0, colon)); !problem.empty()) {
            return problem;
        }
        return checkPort(authority.substr(colon + 1));
    }
    return checkHost(authority);
}

} // namespace

std::string checkAnalyticsBaseUrl(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (schemeEnd == 0) {
        return "it does not start with http:// or https://";
    }
    std::string_view rest = url.substr(schemeEnd);
    if (std::any_of(rest.begin(), rest.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
        return "it contains white space";
    }
    if (!rest.empty() && rest.back() == '/') {
        return "it ends in a slash (paths are appended to it as they are)";
    }
    if (rest.find_first_of("/?#") != std::string_view::npos) {
        return "it has a path, query or fragment; give the scheme, the host and an optional port only";
    }
    if (rest.find('@') != std::string_view::npos) {
        return "it carries a user name or password";
    }
    return checkAuthority(rest);
}

void AnalyticsSettings::configure(const std::optional<std::string>& commandLineValue) {
    // An option given as an empty string still holds a value, so the environment is not consulted.
    std::optional<std::string> value = commandLineValue;
    std::string source = "--analytics-url";
    if (!value) {
        if (const char* environment = std::getenv(EnvironmentVariable)) {
            value = environment;
            source = EnvironmentVariable;
        }
    }
    // Cleared first, so both early returns leave analytics off even if an earlier call had stored
    // a URL.
    state().baseUrl.clear();
    if (!value || value->empty()) {
        return;
    }
    if (std::string problem = checkAnalyticsBaseUrl(*value); !problem.empty()) {
        Diagnostics::error("the analytics URL \"" + *value + "\" from " + source +
                           " is not usable: " + problem + "; analytics is off");
        return;
    }
    state().baseUrl = *value;
}

bool AnalyticsSettings::enabled() {
    return !state().baseUrl.empty();
}

const std::string& AnalyticsSettings::baseUrl() {
    return state().baseUrl;
}

} // namespace engine
