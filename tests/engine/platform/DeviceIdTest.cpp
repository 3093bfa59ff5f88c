#include "engine/platform/DeviceId.h"

#include "engine/platform/DataDirectoryFixture.h"

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

using namespace engine;

TEST(Uuid4, FormattingSetsTheVersionAndVariantBits) {
    std::array<std::uint8_t, 16> zeros{};
    std::array<std::uint8_t, 16> ones{};
    ones.fill(0xff);
    EXPECT_EQ(formatUuid4(zeros), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(formatUuid4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

TEST(Uuid4, OnlyTheTextFormOfAVersion4UuidIsAccepted) {
    EXPECT_TRUE(isUuid4("0f8e2c3a-1b2d-4e5f-9a6b-7c8d9e0f1a2b"));
    EXPECT_TRUE(isUuid4("0F8E2C3A-1B2D-4E5F-AA6B-7C8D9E0F1A2B"));
    for (const char* text : {"0f8e2c3a-1b2d-1e5f-9a6b-7c8d9e0f1a2b", "0f8e2c3a-1b2d-4e5f-7a6b-7c8d9e0f1a2b",
                             "0f8e2c3a-1b2d-4e5f-9a6b-7c8d9e0f1a2", "0f8e2c3a1-b2d-4e5f-9a6b-7c8d9e0f1a2b",
                             "0f8e2c3a-1b2d-4e5f-9a6b-7c8d9e0f1a2g", ""}) {
        EXPECT_FALSE(isUuid4(text)) << text;
    }
}

class DeviceIds : public testing_support::DataDirectoryFixture {};

TEST_F(DeviceIds, TheFirstRunMakesAnIdThatEveryLaterRunKeeps) {
    const std::string first = DeviceId::get();
    EXPECT_TRUE(isUuid4(first)) << first;
    EXPECT_EQ(DeviceId::get(), first);
    restart();
    EXPECT_EQ(DeviceId::get(), first);
    EXPECT_EQ(errorLines(), 0);

    testing_support::TempDirectory otherDevice;
    start(otherDevice.path());
    EXPECT_NE(DeviceId::get(), first);
}

TEST_F(DeviceIds, AFileThatHoldsNoIdIsReplacedWithAWarning) {
    for (const char* content : {"not-an-id\n", ""}) {
        std::ofstream(dataDirectory() / DeviceId::FileName) << content;
        const std::string id = DeviceId::get();
        EXPECT_TRUE(isUuid4(id));
        EXPECT_EQ(tracedCount(R"("level":"warning")"), 1) << '"' << content << '"';
        restart();
        EXPECT_EQ(DeviceId::get(), id);
        EXPECT_EQ(tracedCount(R"("event":"diagnostic")"), 0);
        restart();
    }
}

TEST_F(DeviceIds, AnUnwritableDirectoryStillGivesAnIdForThisRunWithOneErrorLine) {
    std::ofstream(dataDirectory() / "a-file") << "in the way";
    start(dataDirectory() / "a-file" / "data");
    const std::string id = DeviceId::get();
    EXPECT_TRUE(isUuid4(id));
    EXPECT_EQ(DeviceId::get(), id);
    EXPECT_EQ(errorLines(), 1);
}

// Two instances started at once on one data directory: one id is made and both use it.
TEST(DeviceIdRace, InstancesStartedAtOnceAgreeOnOneIdWithoutAnyLine) {
    constexpr int Instances = 8;
    for (int round = 0; round < 10; ++round) {
        testing_support::TempDirectory directory;
        std::vector<std::string> ids(Instances);
        std::atomic<int> waiting{Instances};
        testing::internal::CaptureStderr();
        {
            std::vector<std::jthread> instances;
            for (int i = 0; i < Instances; ++i) {
                instances.emplace_back([&, i] {
                    for (--waiting; waiting > 0;) {
                    }
                    ids[static_cast<std::size_t>(i)] = DeviceId::loadOrCreate(directory.path());
                });
            }
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        std::ifstream file(directory / DeviceId::FileName);
        std::string kept;
        file >> kept;
        EXPECT_TRUE(isUuid4(kept)) << kept;
        for (const std::string& id : ids) {
            EXPECT_EQ(id, kept);
        }
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            ++entries;
        }
        EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
    }
}
