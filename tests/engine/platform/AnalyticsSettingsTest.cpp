#include "engine/platform/AnalyticsSettings.h"

#include "support/RuntimeFixture.h"

#include <cstdlib>

using namespace engine;

TEST(AnalyticsBaseUrl, SchemeHostAndPortAreAccepted) {
    for (const char* url : {"https://dot.example.com", "http://127.0.0.1:8080", "https://[::1]:443",
                            "HTTPS://Dot.Example.COM", "http://localhost"}) {
        EXPECT_EQ(checkAnalyticsBaseUrl(url), "") << url;
    }
}

TEST(AnalyticsBaseUrl, AnythingElseIsRefusedWithTheReason) {
    struct Case {
        const char* url;
        const char* reason;
    };
    for (Case c : std::initializer_list<Case>{{"", "http:// or https://"},
                                              {"ftp://example.com", "http:// or https://"},
                                              {"example.com", "http:// or https://"},
                                              {"https://", "no host"},
                                              {"https://example.com/", "ends in a slash"},
                                              {"https://example.com/api", "path"},
                                              {"https://example.com?x=1", "query"},
                                              {"https://example.com#top", "fragment"},
                                              {"https://user:secret@example.com", "user name or password"},
                                              {"https://exa mple.com", "white space"},
                                              {"https://a..b", "host"},
                                              {"https://[::1", "IPv6"},
                                              {"https://example.com:", "port"},
                                              {"https://example.com:0", "port"},
                                              {"https://example.com:65536", "port"},
                                              {"https://example.com:8o", "port"}}) {
        EXPECT_NE(checkAnalyticsBaseUrl(c.url).find(c.reason), std::string::npos)
            << c.url << ": " << checkAnalyticsBaseUrl(c.url);
    }
}

namespace {

// Sets the environment variable for one test and restores the earlier state after it.
class AnalyticsSetup : public testing_support::RuntimeFixture {
protected:
    AnalyticsSetup() {
        if (const char* value = std::getenv(AnalyticsSettings::EnvironmentVariable)) {
            saved_ = value;
        }
        ::unsetenv(AnalyticsSettings::EnvironmentVariable);
    }
    ~AnalyticsSetup() override {
        if (saved_) {
            ::setenv(AnalyticsSettings::EnvironmentVariable, saved_->c_str(), 1);
        } else {
            ::unsetenv(AnalyticsSettings::EnvironmentVariable);
        }
    }
    void setEnvironment(const char* value) { ::setenv(AnalyticsSettings::EnvironmentVariable, value, 1); }
    int errorLines() const {
        int count = 0;
        for (const std::string& line : traceLines()) {
            count += line.find(R"("event":"diagnostic","level":"error")") != std::string::npos;
        }
        return count;
    }

private:
    std::optional<std::string> saved_;
};

} // namespace

TEST_F(AnalyticsSetup, WithoutAUrlAnalyticsIsOffQuietly) {
    AnalyticsSettings::configure(std::nullopt);
    EXPECT_FALSE(AnalyticsSettings::enabled());
    EXPECT_EQ(AnalyticsSettings::baseUrl(), "");
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(AnalyticsSetup, TheCommandLineWinsOverTheEnvironment) {
    setEnvironment("https://from-environment.example");
    AnalyticsSettings::configure("https://from-command-line.example");
    EXPECT_EQ(AnalyticsSettings::baseUrl(), "https://from-command-line.example");
    AnalyticsSettings::configure(std::nullopt);
    EXPECT_EQ(AnalyticsSettings::baseUrl(), "https://from-environment.example");
    EXPECT_TRUE(AnalyticsSettings::enabled());
}

TEST_F(AnalyticsSetup, AnEmptyCommandLineValueSwitchesAnalyticsOff) {
    setEnvironment("https://from-environment.example");
    AnalyticsSettings::configure("");
    EXPECT_FALSE(AnalyticsSettings::enabled());
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(AnalyticsSetup, ABadValueGetsOneErrorLineAndLeavesAnalyticsOff) {
    setEnvironment("https://dot.example.com/");
    AnalyticsSettings::configure(std::nullopt);
    EXPECT_FALSE(AnalyticsSettings::enabled());
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(traced("BRAWL_ANALYTICS_URL is not usable: it ends in a slash"));
}
