/*
 * Sends real requests through HTTP to a server on the loopback interface, then compares what
 * arrived, what was logged and what the callbacks were given. A typical test makes a call and
 * waits in settle(), which steps frames until the server has seen the requests and none is still
 * running. The server replies 200 with an empty JSON object unless answer() was called before the
 * request. Traces and received requests pile up during a test, so repeated checks compare against
 * an earlier count.
 */
#include "telemetry/HTTP.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/TempDirectory.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "telemetry/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using testing_support::ReceivedRequest;

// What a result callback saw.
struct Answer {
    long code = 0;
    nlohmann::json body;
};

class HTTPCalls : public testing_support::AnalyticsFixture {
protected:
    // Copies the code and the parsed body, so they can be checked after the request itself is
    // gone.
    HTTP::ResultCallback recordAnswer() {
        return [this](const engine::WebRequest& request, const nlohmann::json& body) {
            answers.push_back({request.responseCode(), body});
        };
    }
    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. If
    // nothing arrived, it returns an empty request, so the caller's comparisons fail without
    // front() being called on an empty vector.
    ReceivedRequest only() {
        EXPECT_TRUE(settle(1));
        std::vector<ReceivedRequest> all = received();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? ReceivedRequest{} : all.front();
    }

    std::vector<Answer> answers;
};

TEST_F(HTTPCalls, SendMDotAsksForTheDotPathWithTheThreeKeysInOrderAndLogsTheWholeUrl) {
    HTTP::Instance()->sendMDot("abc", 1001, "firstEnterGame", recordAnswer());
    ReceivedRequest request = only();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/dot/save?phone_id=abc&dot_id=1001&dot_str=firstEnterGame");
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(tracedCount(R"("text":"GET:)" + server.base() +
                          "/api/dot/save?phone_id=abc&dot_id=1001&dot_str=firstEnterGame\""),
              1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].body, nlohmann::json::object());
}

TEST_F(HTTPCalls, SendMDot1WritesEveryPairFollowedByAnAmpersand) {
    HTTP::Instance()->sendMDot1({{"a", "1"}, {"b", "2"}}, nullptr);
    // With no pairs at all, the question mark is still written and nothing follows it.
    HTTP::Instance()->sendMDot1({}, nullptr);
    ASSERT_TRUE(settle(2));
    std::vector<std::string> targets;
    for (const ReceivedRequest& request : received()) {
        targets.push_back(request.target);
    }
    // Both requests are under way at the same time and may arrive in either order.
    EXPECT_THAT(targets, ::testing::UnorderedElementsAre("/api/dot/save?a=1&b=2&", "/api/dot/save?"));
}

TEST_F(HTTPCalls, PostMDotSendsTheFieldsAsAFormInOrderWithTheIdInDecimal) {
    HTTP::Instance()->postMDot("abc", -7, "firstUseCard", recordAnswer());
    ReceivedRequest request = only();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/dot/save");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "phone_id=abc&dot_id=-7&dot_str=firstUseCard");
    EXPECT_EQ(tracedCount(R"("text":"POST:)" + server.base() + "/api/dot/save\""), 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 200);
}

TEST_F(HTTPCalls, QueryTextOutsideTheUnreservedSetIsPercentEncodedSoItCannotAddPairs) {
    // The space becomes %20, the ampersand %26 and the equals sign %3D, so the forged dot_id stays
    // part of the phone_id value. The two UTF-8 bytes of the accented letter are encoded one by
    // one, while ~-._ pass through unchanged.
    HTTP::Instance()->sendMDot("a b&dot_id=9", 1001, "x/y?\xC3\xA9~-._", nullptr);
    EXPECT_EQ(only().target,
              "/api/dot/save?phone_id=a%20b%26dot_id%3D9&dot_id=1001&dot_str=x%2Fy%3F%C3%A9~-._");
    HTTP::Instance()->sendMDot1({{"k=", "v&"}}, nullptr);
    ASSERT_TRUE(settle(2));
    // Index 1 is sure to be this request, because only() has already waited for the first one.
    EXPECT_EQ(received()[1].target, "/api/dot/save?k%3D=v%26&");
}

struct AnswerCase {
    int status;
    const char* body;
    bool calledBack;
    int errorLines; // the URL, then the error text
};

TEST_F(HTTPCalls, OnlyASuccessfulAnswerWithAJsonBodyReachesTheCallback) {
    // A failed status stops the request even when its body is valid JSON, as in the 500 case, and
    // logs two lines. A 200 with a body that cannot be parsed logs one line and skips the callback
    // too.
    const AnswerCase cases[] = {
        {200, "{}", true, 0},
        {202, R"({"ok":1})", true, 0},
        {500, "{}", false, 2},
        {404, "missing", false, 2},
        {200, "<html>not json</html>", false, 1},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        answers.clear();
        int errorsBefore = tracedCount(R"("event":"log","level":"error")");
        std::size_t before = receivedCount();
        answer(c.status, c.body);
        HTTP::Instance()->sendMDot("abc", 1001, "firstEnterGame", recordAnswer());
        ASSERT_TRUE(settle(before + 1));
        EXPECT_EQ(answers.size(), c.calledBack ? 1u : 0u);
        if (c.calledBack) {
            EXPECT_EQ(answers[0].code, c.status);
        }
        EXPECT_EQ(tracedCount(R"("event":"log","level":"error")") - errorsBefore, c.errorLines);
    }
}

TEST_F(HTTPCalls, WithoutACallbackTheCodeIsLoggedAndTheBodyIsNotParsed) {
    // This body would cause an error line if it were parsed, so the zero count below shows that no
    // parsing takes place.
    answer(200, "not json at all");
    HTTP::Instance()->Get(server.url("/api/dot/save"), nullptr);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(tracedCount(R"("level":"debug","text":"200")"), 1);
    EXPECT_EQ(tracedCount(R"("event":"log","level":"error")"), 0);
}

TEST_F(HTTPCalls, WithAnalyticsOffAMilestoneRequestFailsHereAndNeverCallsBack) {
    engine::AnalyticsSettings::configure("");
    // Runs after the address has been blanked. The logged URL then starts at the path, with no
    // server in front of it.
    HTTP::Instance()->init();
    HTTP::Instance()->sendMDot("abc", 1001, "firstEnterGame", recordAnswer());
    // A few plain steps replace settle(), since no request will reach the server to be waited for.
    step(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(tracedCount(R"("text":"GET:/api/dot/save?phone_id=abc)"), 1);
}

TEST_F(HTTPCalls, TheInstanceIsOnePersistentObjectUntilItIsDestroyed) {
    HTTP* first = HTTP::Instance();
    EXPECT_EQ(HTTP::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "HTTP");
    EXPECT_EQ(first->mPaths, &GlobleConf::mPaths());
    EXPECT_EQ(first->ip, server.base());
    runtime().catalog().add("Next", [] {});
    runtime().scenes().load("Next");
    EXPECT_EQ(HTTP::Instance(), first);
    // The next call to Instance() follows without a step in between, and it must already create a
    // new object.
    engine::destroy(first->gameObject());
    HTTP* second = HTTP::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), "HTTP");
}

class HTTPDownloads : public HTTPCalls {};

TEST_F(HTTPDownloads, FailedTextureAndBundleDownloadsGiveNothingAndASoundNever) {
    int textures = 0;
    int bundles = 0;
    int sounds = 0;
    answer(500, "{}");
    // The callbacks hold references to local counters, so the requests have to finish before the
    // test returns.
    HTTP::Instance()->GetTexture(server.url("/api/dot/save"), [&](std::shared_ptr<engine::Texture> texture) {
        ++textures;
        EXPECT_EQ(texture, nullptr);
    });
    HTTP::Instance()->GetAssetBundle(server.url("/api/dot/save"),
                                     [&](std::shared_ptr<engine::AssetBundle> bundle) {
                                         ++bundles;
                                         EXPECT_EQ(bundle, nullptr);
                                     });
    HTTP::Instance()->GetAudioClip(
        server.url("/api/dot/save"), [&](std::shared_ptr<engine::AudioClip>) { ++sounds; },
        engine::AudioType::WAV);
    // The count is a minimum, and settle() also waits until no request is running. The further
    // step gives a late sound callback a chance to appear before its zero is checked.
    ASSERT_TRUE(settle(2));
    step();
    EXPECT_EQ(textures, 1);
    EXPECT_EQ(bundles, 1);
    EXPECT_EQ(sounds, 0);
}

TEST_F(HTTPDownloads, ASoundThatArrivesIsHandedOverDecoded) {
    // One channel with 80 samples gives 80 frames, the number expected after decoding.
    std::vector<std::uint8_t> wav =
        engine::encodeWav(engine::AudioClip("beep", 1, 8000, std::vector<std::int16_t>(80, 500)));
    // Built from a pair of iterators, so zero bytes in the sound data do not cut the body short.
    answer(200, std::string(wav.begin(), wav.end()));
    std::shared_ptr<engine::AudioClip> clip;
    HTTP::Instance()->GetAudioClip(
        server.url("/api/dot/save"), [&](std::shared_ptr<engine::AudioClip> got) { clip = std::move(got); },
        engine::AudioType::WAV);
    ASSERT_TRUE(settle(1));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frameCount(), 80u);
}

TEST_F(HTTPDownloads, AFileDownloadCallsBackWithTheRequestWhetherOrNotItWorked) {
    testing_support::TempDirectory directory;
    std::vector<long> codes;
    auto keepCode = [&](const engine::WebRequest& request) { codes.push_back(request.responseCode()); };
    HTTP::Instance()->DownloadFile(server.url("/api/dot/save"), (directory / "ok.json").string(), keepCode);
    ASSERT_TRUE(settle(1));
    // Changed only after the first download has settled; otherwise that download could receive the
    // 500 as well.
    answer(500, "{}");
    HTTP::Instance()->DownloadFile(server.url("/api/dot/save"), (directory / "bad.json").string(), keepCode);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(codes, (std::vector<long>{200, 500}));
    EXPECT_TRUE(std::filesystem::exists(directory / "ok.json"));
    EXPECT_FALSE(std::filesystem::exists(directory / "bad.json"));
}

} // namespace
