/*
 * Checks what happens to changes while another connection holds the store file's write lock. The
 * fixture saves one value and then opens a second connection that can take and release the lock.
 * Changes that cannot be written stay pending in memory and go out with the next successful write
 * or with the last try before quitting. The traced store_saved events tell when a change really
 * reached the file, and the error lines tell how often a failure was mentioned.
 */
#include "engine/platform/DataDirectoryFixture.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SqliteFile.h"
#include "engine/storage/StoreConnection.h"
#include "engine/storage/StoreServices.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace {

// Another instance of the game on the same data directory, in the middle of a write.
class LockedStores : public testing_support::DataDirectoryFixture {
protected:
    LockedStores() {
        // Comes first so that the store's file and table exist before the second connection opens
        // them. It is also the one store_saved event that a later test counts.
        SaveStore::setInt("Coin", 500);
        other_ = std::make_unique<testing_support::SqliteFile>(dataDirectory() / SaveStoreService::FileName);
    }
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Nothing is
    // changed under it, so the COMMIT only lets go.
    void lock() { other_->run("BEGIN IMMEDIATE"); }
    void unlock() { other_->run("COMMIT"); }

    std::unique_ptr<testing_support::SqliteFile> other_;
};

} // namespace

TEST_F(LockedStores, ALockReleasedWithinTheBusyWaitDelaysTheSaveAndLosesNothing) {
    lock();
    std::thread releaser([this] {
        // A fifth of the busy wait leaves plenty of room: setInt below blocks on the lock and gets
        // it long before it would give up.
        std::this_thread::sleep_for(std::chrono::milliseconds(StoreConnection::BusyWaitMilliseconds / 5));
        unlock();
    });
    SaveStore::setInt("Coin", 510);
    // The main thread leaves the second connection alone until this join, so only one thread uses
    // it at a time.
    releaser.join();
    EXPECT_EQ(errorLines(), 0);
    EXPECT_EQ(tracedCount(R"("event":"store_saved","store":"save","key":"Coin","value":510})"), 1);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 510);
}

TEST_F(LockedStores, ASaveThatFailsIsTriedAgainWithTheNextOneAndSaidOnce) {
    lock();
    SaveStore::setInt("Coin", 510);
    // Also fails, but silently: one line has already said that changes are being kept. The
    // deletion is pending even though the key was never saved.
    SaveStore::deleteKey("firstCard");
    EXPECT_EQ(errorLines(), 1);
    EXPECT_EQ(tracedCount("(database is locked); changes stay in memory and are tried again"), 1);
    EXPECT_EQ(tracedCount(R"("event":"store_saved")"), 1); // the first write, before the lock
    EXPECT_EQ(SaveStore::getInt("Coin"), 510);
    unlock();
    // The first write after the lock is gone carries the two pending changes along, as the events
    // below show.
    SaveStore::setInt("SceneLevel", 2);
    EXPECT_EQ(tracedCount(R"("event":"store_saved","store":"save","key":"Coin","value":510})"), 1);
    EXPECT_EQ(tracedCount(R"("event":"store_saved","store":"save","key":"firstCard","deleted":true})"), 1);
    EXPECT_TRUE(saveStoresBeforeQuit());
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 510);
    EXPECT_EQ(SaveStore::getInt("SceneLevel"), 2);
}

TEST_F(LockedStores, TheLastTryAtQuitSavesWhatTheLockHeldBack) {
    lock();
    SaveStore::setInt("Coin", 520);
    unlock();
    EXPECT_TRUE(saveStoresBeforeQuit());
    // The one line is from the failed setInt; the save at quit adds none.
    EXPECT_EQ(errorLines(), 1);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 520);
}

TEST_F(LockedStores, ProgressThatCouldNotBeSavedIsNamedAtQuit) {
    lock();
    SaveStore::setInt("Coin", 530);
    SaveStore::setInt("SceneLevel", 4);
    EXPECT_FALSE(saveStoresBeforeQuit());
    // One line for the first failed save and one at quit that names the lost keys. The failure of
    // "SceneLevel" was not reported separately.
    EXPECT_EQ(errorLines(), 2);
    EXPECT_EQ(tracedCount(R"(could not be saved (database is locked): this run's changes to \"Coin\", )"
                          R"(\"SceneLevel\" are lost)"),
              1);
    unlock();
    restart();
    // The file still holds the fixture's value, since neither change ever got into it.
    EXPECT_EQ(SaveStore::getInt("Coin"), 500);
    EXPECT_FALSE(SaveStore::hasKey("SceneLevel"));
}

class QuitWithoutChanges : public testing_support::DataDirectoryFixture {};

TEST_F(QuitWithoutChanges, NothingToSaveIsASuccessAndOpensNoStore) {
    EXPECT_TRUE(saveStoresBeforeQuit());
    // Asking to save must not create a file when no store was used in the run.
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() / SaveStoreService::FileName));
    SaveStore::setInt("Coin", 1);
    EXPECT_TRUE(saveStoresBeforeQuit());
    EXPECT_EQ(errorLines(), 0);
}
