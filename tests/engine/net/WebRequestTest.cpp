/*
 * Sends HTTP requests to an in-process loopback server and checks how they end: with a usable
 * body, or as a network, HTTP or data error. A request is created, moves on while frames are
 * stepped, and is read on the same thread once isDone holds, so most tests go through runUntilDone
 * before they look at a result. Requests refused up front are done before any frame runs and never
 * reach the server. The routes function supplies the answers, and trace lines confirm what the
 * system recorded.
 */
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

#include "engine/net/Json.h"
#include "engine/net/LoopbackServer.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/TempDirectory.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "support/RuntimeFixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;
using testing_support::LoopbackServer;

namespace {

std::string pngOf2x1RedBlue() {
    // Two RGBA pixels, opaque red then opaque blue. One row is 2 * 4 = 8 bytes, which is the
    // stride passed to the writer below.
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::string png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            // Appending, rather than assigning, keeps the result right however many pieces the
            // writer hands over.
            static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
        },
        &png, 2, 1, 4, pixels, 8);
    return png;
}

std::string wavOfABeep() {
    // At 8000 Hz in one channel, 800 samples last a tenth of a second. Even samples are -1000 and
    // odd ones 1000, so the decoded clip can be checked by index.
    std::vector<std::int16_t> samples(800);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(i % 2 ? 1000 : -1000);
    }
    std::vector<std::uint8_t> bytes = encodeWav(AudioClip("beep", 1, 8000, samples));
    return {bytes.begin(), bytes.end()};
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty
    // string, so callers compare size or content to notice it.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills a server before it takes requests. The second parameter is the loopback server itself,
// which the /hang handler needs in order to hold its connection open; it is captured by reference
// and so has to outlive the handlers.
void routes(httplib::Server& server, LoopbackServer& self) {
    server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":0,"msg":"ok"})", "application/json");
    });
    server.Get("/html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>not json</html>", "text/html");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server fault", "text/plain");
    });
    server.Get("/hang", [&self](const httplib::Request&, httplib::Response&) { self.holdForever(); });
    server.Get("/blob", [](const httplib::Request&, httplib::Response& res) {
        std::string blob(64 * 1024, '\0');
        for (std::size_t i = 0; i < blob.size(); ++i) {
            // The cast keeps the low byte of i * 7, so the pattern runs through all 256 values,
            // zero and newline among them. Byte 1000 is 7000 mod 256 = 88.
            blob[i] = static_cast<char>(i * 7);
        }
        res.set_content(blob, "application/octet-stream");
    });
    server.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(pngOf2x1RedBlue(), "image/png");
    });
    server.Get("/beep.wav", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(wavOfABeep(), "audio/wav");
    });
    server.Get("/api/dot/save", [](const httplib::Request& req, httplib::Response& res) {
        // Echoes the decoded query value, which lets a test see that the parameters arrived.
        res.set_content(R"({"dot":")" + req.get_param_value("dot_str") + R"("})", "application/json");
    });
}

class WebRequests : public testing_support::RuntimeFixture {
protected:
    // Steps frames, as the main loop would, until the request is done; returns the frames run.
    int runUntilDone(const WebRequest& request, std::chrono::milliseconds limit = 5s) {
        int frames = 0;
        // The limit is measured in real time, not game time, because the server answers in real
        // time however fast frames are stepped.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            step();
            ++frames;
            // The pause gives the server's threads time to answer; without it the loop would burn
            // through frames while the transfer is still under way.
            std::this_thread::sleep_for(1ms);
        }
        // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns
        // a value. The caller goes on even after the limit has passed.
        EXPECT_TRUE(request.isDone()) << request.url() << " still running after " << limit.count() << " ms";
        return frames;
    }

    // Built anew for each test after the runtime in the base class and destroyed before it, so
    // request counts start from zero every time.
    LoopbackServer server{routes};
};

// A loopback port that was free a moment ago and on which nothing listens.
int closedPort() {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes bind pick a free one; getsockname then reads back the choice.
    // The socket never listens, so a connection to that port is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

} // namespace

TEST_F(WebRequests, AJsonAnswerArrivesWithItsStatusAndIsTraced) {
    WebRequest request = WebRequest::get(server.url("/json"));
    runUntilDone(request);
    EXPECT_FALSE(request.failed()) << request.error();
    EXPECT_EQ(request.responseCode(), 200);
    nlohmann::json body;
    // Fatal on failure, because the lookup below needs a parsed object. The null third argument
    // means that no error text is wanted.
    ASSERT_TRUE(parseJson(request.text(), body, nullptr));
    EXPECT_EQ(body["msg"], "ok");
    // The first request of the test is traced as number 1. The raw string stops at the opening
    // quote of the URL, and the final piece closes both the quote and the object.
    EXPECT_TRUE(
        traced(R"("event":"web_request","request":1,"method":"GET","url":")" + server.url("/json") + "\"}"));
    EXPECT_TRUE(traced(R"("code":200,"network_error":false,"http_error":false,"data_error":false})"));
    const WebRequestSystem& system = runtime().service<WebRequestSystem>();
    EXPECT_GT(system.polledFrames(), 0);
    EXPECT_GT(system.longestFrame(), std::chrono::nanoseconds::zero()) << "starting and polling take some time";
}

TEST_F(WebRequests, ABodyThatIsNotJsonSucceedsButDoesNotParse) {
    WebRequest request = WebRequest::get(server.url("/html"));
    runUntilDone(request);
    EXPECT_FALSE(request.failed());
    EXPECT_EQ(request.text(), "<html>not json</html>");
    // The starting value 5 is a marker: it must survive, which shows that a failed parse leaves
    // the output alone.
    nlohmann::json body = 5;
    std::string error;
    EXPECT_FALSE(parseJson(request.text(), body, &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_EQ(body, 5);
}

TEST_F(WebRequests, AServerErrorIsAnHttpErrorThatKeepsTheBody) {
    WebRequest request = WebRequest::get(server.url("/fail"));
    runUntilDone(request);
    // The server did answer, so this is not a network error: status and body stay readable beside
    // the error text.
    EXPECT_TRUE(request.isHttpError());
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_EQ(request.responseCode(), 500);
    EXPECT_EQ(request.error(), "HTTP status 500");
    EXPECT_EQ(request.text(), "server fault");
    EXPECT_TRUE(traced(R"("code":500,"network_error":false,"http_error":true)"));
}

TEST_F(WebRequests, ARefusedConnectionIsANetworkError) {
    WebRequest request = WebRequest::get("http://127.0.0.1:" + std::to_string(closedPort()) + "/json");
    runUntilDone(request);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_FALSE(request.isHttpError());
    // No answer came, so there is no status to report and the code stays 0.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.error().empty());
    EXPECT_TRUE(traced(R"("code":0,"network_error":true)"));
}

TEST_F(WebRequests, AServerThatNeverAnswersEndsAtTheTimeOutWhileFramesRunOn) {
    // Loopback connects at once, so the 300 ms limit on the whole request is the one that ends it,
    // well before runUntilDone gives up after 5 s.
    WebRequest::setTimeouts({.connect = 1000ms, .whole = 300ms});
    WebRequest request = WebRequest::get(server.url("/hang"));
    int frames = runUntilDone(request);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
    // At most 1 ms of sleep a frame: a loop that waited on the request would run a handful.
    EXPECT_GT(frames, 50);
}

TEST_F(WebRequests, AHangingServerNeverHoldsMoreThanTheBoundOfOpenConnections) {
    std::vector<WebRequest> requests;
    // Starts more requests than the connection bound allows, so that some have to wait for a free
    // connection.
    for (int i = 0; i < 10; ++i) {
        requests.push_back(WebRequest::get(server.url("/hang")));
    }
    auto until = std::chrono::steady_clock::now() + 400ms;
    // None of these requests can finish, so the loop runs for a fixed time instead. That gives a
    // request beyond the bound the chance to reach the server if it were let through.
    while (std::chrono::steady_clock::now() < until) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    // The server sees requests up to the bound, while runningCount also includes those still
    // waiting, hence all 10.
    EXPECT_EQ(server.requests(), WebRequestSystem::MaxConnections);
    EXPECT_EQ(runtime().service<WebRequestSystem>().runningCount(), 10u);
}

TEST_F(WebRequests, AFormIsSentUrlEncodedInTheOrderGivenWithoutWaitingForContinue) {
    std::string body;
    std::string contentType;
    // Starts as true so that the check below fails if the handler never ran. These three locals
    // are declared before the server whose handler writes to them, so they outlive it.
    bool expect = true;
    LoopbackServer formServer([&](httplib::Server& s, LoopbackServer&) {
        // Read through a content reader: the server refuses large forms read the usual way.
        s.Post("/form",
               [&](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                   // The body may come in several pieces, so they are joined; returning true asks
                   // for the next one.
                   read([&](const char* data, std::size_t length) {
                       body.append(data, length);
                       return true;
                   });
                   contentType = req.get_header_value("Content-Type");
                   expect = req.has_header("Expect");
                   res.set_content("{}", "application/json");
               });
    });
    // A body this large would make libcurl ask for "100 Continue" first.
    const std::string padding(2 * 1024 * 1024, 'p');
    // The fields are not in alphabetical order, so sorting them would show. In dot_str the two
    // UTF-8 bytes and =, / and ~ are all escaped, giving %C3%A9%3D%2F%7E.
    WebRequest request = WebRequest::postForm(
        formServer.url("/form"),
        {{"phone_id", "a b&c"}, {"dot_id", "1001"}, {"dot_str", "\xC3\xA9=/~"}, {"pad", padding}});
    runUntilDone(request);
    EXPECT_FALSE(request.failed()) << request.error();
    EXPECT_EQ(request.method(), "POST");
    // Compared as a flag: a failure must not print two megabytes.
    EXPECT_TRUE(body == "phone_id=a+b%26c&dot_id=1001&dot_str=%C3%A9%3D%2F%7E&pad=" + padding)
        << body.substr(0, 80);
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_FALSE(expect);
    EXPECT_TRUE(traced(R"("method":"POST")"));
}

TEST_F(WebRequests, ADownloadIsWrittenWholeUnderItsNameOnly) {
    testing_support::TempDirectory directory;
    WebRequest request = WebRequest::downloadFile(server.url("/blob"), directory / "asset.bin");
    runUntilDone(request);
    EXPECT_FALSE(request.failed()) << request.error();
    std::string blob = readFile(directory / "asset.bin");
    ASSERT_EQ(blob.size(), 64u * 1024u);
    EXPECT_EQ(blob[1000], static_cast<char>(7000));
    // The body went to the file, so the request holds no text.
    EXPECT_TRUE(request.text().empty());
    // A single directory entry means that no partial or temporary file stayed behind beside
    // asset.bin.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST_F(WebRequests, AFailedDownloadLeavesNoFileAndAnEarlierFileUntouched) {
    testing_support::TempDirectory directory;
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // download to the same name begins.
    std::ofstream(directory / "kept.bin") << "earlier";
    WebRequest refused = WebRequest::downloadFile(
        "http://127.0.0.1:" + std::to_string(closedPort()) + "/blob", directory / "new.bin");
    WebRequest serverError = WebRequest::downloadFile(server.url("/fail"), directory / "kept.bin");
    // Stepping moves both requests on, so the second may already be done when its own wait begins;
    // it then runs no frames.
    runUntilDone(refused);
    runUntilDone(serverError);
    EXPECT_TRUE(refused.isNetworkError());
    EXPECT_TRUE(serverError.isHttpError());
    // The answer with status 500 had a body, "server fault", which must not replace the file.
    EXPECT_EQ(readFile(directory / "kept.bin"), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST_F(WebRequests, ADownloadIntoAMissingDirectoryFailsAtOnceAndSendsNothing) {
    testing_support::TempDirectory directory;
    WebRequest request = WebRequest::downloadFile(server.url("/blob"), directory / "missing" / "asset.bin");
    // Checked before any frame is stepped: the target is tested when the request is created, not
    // when data arrives.
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(request.isDataError());
    EXPECT_NE(request.error().find("cannot write"), std::string::npos) << request.error();
    // A few frames give a request that was wrongly queued the chance to go out before the count is
    // read.
    step(3);
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(WebRequests, ATextureDownloadIsDecodedAndAnImageThatIsNotOneIsADataError) {
    WebRequest image = WebRequest::getTexture(server.url("/image.png"));
    // This page arrives with a success status but is no image, so neither the network nor the HTTP
    // flag is set and the failure shows up as a data error.
    WebRequest notImage = WebRequest::getTexture(server.url("/html"));
    runUntilDone(image);
    runUntilDone(notImage);
    ASSERT_FALSE(image.failed()) << image.error();
    ASSERT_NE(image.texture(), nullptr);
    EXPECT_EQ(image.texture()->width(), 2);
    EXPECT_EQ(image.texture()->pixel(0, 0), Color::red());
    EXPECT_EQ(image.texture()->pixel(1, 0), Color::blue());
    EXPECT_TRUE(notImage.isDataError());
    EXPECT_EQ(notImage.texture(), nullptr);
    EXPECT_TRUE(traced(R"("network_error":false,"http_error":false,"data_error":true)"));
}

TEST_F(WebRequests, ASoundDownloadIsDecodedFromWav) {
    WebRequest request = WebRequest::getAudioClip(server.url("/beep.wav"), AudioType::WAV);
    runUntilDone(request);
    ASSERT_FALSE(request.failed()) << request.error();
    ASSERT_NE(request.audioClip(), nullptr);
    EXPECT_EQ(request.audioClip()->frequency(), 8000);
    EXPECT_EQ(request.audioClip()->frameCount(), 800u);
    EXPECT_EQ(request.audioClip()->samples()[1], 1000);
}

TEST_F(WebRequests, UnsupportedSoundEncodingsAndAssetBundlesFailAtOnceAndSendNothing) {
    // The list is built before the loop body runs, so all three requests exist by the first check.
    // They are refused for what they ask for, not for anything the server says.
    for (WebRequest request : {WebRequest::getAudioClip(server.url("/beep.ogg"), AudioType::OGGVORBIS),
                               WebRequest::getAudioClip(server.url("/beep.mp3"), AudioType::MPEG),
                               WebRequest::getAssetBundle(server.url("/bundle"))}) {
        EXPECT_TRUE(request.isDone());
        EXPECT_TRUE(request.isDataError());
        EXPECT_NE(request.error().find("unsupported"), std::string::npos) << request.error();
    }
    step(3);
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(WebRequests, OnlyHttpAndHttpsUrlsAreSent) {
    // Covers two other schemes, an http URL without a host, an address without a scheme, and no
    // URL at all.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "http://", "127.0.0.1/json", ""}) {
        WebRequest request = WebRequest::get(url);
        EXPECT_TRUE(request.isDone()) << url;
        EXPECT_TRUE(request.isNetworkError()) << url;
        EXPECT_NE(request.error().find("not an http or https URL"), std::string::npos) << request.error();
    }
}

TEST_F(WebRequests, WithAnalyticsOffAnAnalyticsPathFailsAtOnceAndNothingLeaves) {
    AnalyticsSettings::configure("");
    WebRequest request =
        WebRequest::get(AnalyticsSettings::baseUrl() + "/api/dot/save?phone_id=a&dot_id=1001");
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(request.isNetworkError());
    // The analytics message comes instead of the one about http and https URLs, although the
    // traced URL starts at the path and has no host.
    EXPECT_NE(request.error().find("analytics is off"), std::string::npos) << request.error();
    EXPECT_TRUE(traced(R"("url":"/api/dot/save?phone_id=a&dot_id=1001","code":0,"network_error":true)"));
}

TEST_F(WebRequests, WithAnalyticsOnAnAnalyticsPathReachesTheServer) {
    // Has to come before baseUrl is read, since the request takes its address from that setting.
    AnalyticsSettings::configure(server.base());
    WebRequest request = WebRequest::get(AnalyticsSettings::baseUrl() +
                                         "/api/dot/save?phone_id=abc&dot_id=1001&dot_str=firstEnterGame");
    runUntilDone(request);
    EXPECT_FALSE(request.failed()) << request.error();
    EXPECT_EQ(request.text(), R"({"dot":"firstEnterGame"})");
}

namespace {

// Awaits a request in a routine and records the frame in which it resumed along with the finished
// request. A frame of -1 and an empty result mean that it has not resumed yet.
class Fetcher : public Component {
public:
    std::int64_t resumedInFrame = -1;
    std::optional<WebRequest> result;

    // Taken by value so that the routine keeps its own handle while suspended; a reference to a
    // temporary, as one test passes, would dangle by the time it resumes.
    Routine fetch(WebRequest request) {
        WebRequest done = co_await request;
        resumedInFrame = Time::frameCount();
        result = done;
    }
};

} // namespace

TEST_F(WebRequests, ARoutineAwaitingARequestResumesInTheFrameThatCompletesIt) {
    Fetcher* fetcher = nullptr;
    loadScene("S", [&] { fetcher = GameObject::create("Fetcher")->addComponent<Fetcher>(); });
    WebRequest request = WebRequest::get(server.url("/json"));
    fetcher->startRoutine(fetcher->fetch(request));
    runUntilDone(request);
    // runUntilDone stops right after the step that completed the request, so the current frame
    // count is still that of the completing frame.
    EXPECT_EQ(fetcher->resumedInFrame, Time::frameCount());
    ASSERT_TRUE(fetcher->result);
    EXPECT_EQ(fetcher->result->responseCode(), 200);
}

TEST_F(WebRequests, ARoutineAwaitingARequestThatFailedAtOnceResumesInTheNextFrame) {
    Fetcher* fetcher = nullptr;
    loadScene("S", [&] { fetcher = GameObject::create("Fetcher")->addComponent<Fetcher>(); });
    fetcher->startRoutine(fetcher->fetch(WebRequest::get("not a url")));
    // The request is already done here, yet the routine does not run on inside startRoutine:
    // awaiting a finished request still takes a frame.
    EXPECT_FALSE(fetcher->result);
    step();
    ASSERT_TRUE(fetcher->result);
    EXPECT_TRUE(fetcher->result->isNetworkError());
}

// Uses no fixture, because the runtime has to end in the middle of the test. The server, the
// directory and both requests are declared outside the inner scope and so outlive it.
TEST(WebRequestLifetime, RequestsStillRunningWhenTheRuntimeEndsFailAndLeaveNoFile) {
    LoopbackServer server(routes);
    testing_support::TempDirectory directory;
    std::optional<WebRequest> hanging;
    std::optional<WebRequest> download;
    {
        Runtime runtime;
        hanging = WebRequest::get(server.url("/hang"));
        download = WebRequest::downloadFile(server.url("/hang"), directory / "never.bin");
        // One frame gets both requests going; leaving the scope then destroys the runtime while
        // the server is still holding them.
        runtime.step(1.0 / 60.0);
    }
    // Results stay readable after the runtime is gone, and the requests end as network errors
    // instead of staying unfinished.
    EXPECT_TRUE(hanging->isDone());
    EXPECT_TRUE(hanging->isNetworkError());
    EXPECT_TRUE(download->isNetworkError());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}
