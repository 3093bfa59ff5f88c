/*
 * Checks that saved values outlive a run and that the two key-value stores cope with missing,
 * foreign, damaged or unwritable files. Tests set values through the static store calls, then use
 * restart() to begin a new run on the same directory, so later reads come from the file and not
 * from memory. A store opens its file on first use, which lets tests put a prepared file in place
 * beforehand. Bad files are expected to be moved aside with one error line, and failed writes to
 * leave the values in memory.
 */
#include "engine/storage/SaveStore.h"

#include "engine/platform/DataDirectoryFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqliteFile.h"
#include "engine/storage/StoreServices.h"
#include "support/RuntimeFixture.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <unistd.h>

using namespace engine;

namespace {

class SaveStores : public testing_support::DataDirectoryFixture {};

// Reads in binary mode so that the bytes can be compared one by one and written back unchanged.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // whole file is in place when the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Directory order is unspecified, so callers must not rely on the order of the result; those here
// expect one match or none.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& directory,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace

TEST_F(SaveStores, AFreshStoreHasNoKeysAndGivesTheFallback) {
    EXPECT_FALSE(SaveStore::hasKey("Coin"));
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 500);
    EXPECT_TRUE(SaveStore::getBool("BgMusicPlay", true));
    EXPECT_FALSE(PreferenceStore::hasKey("VexaKitEvent_firstUseCard"));
    // A store without a file is the normal first run and not an error.
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStores, ValuesSurviveTheEndOfTheRun) {
    SaveStore::setInt("Coin", 510);
    SaveStore::setInt("SceneLevel", 3);
    SaveStore::setBool("BgMusicPlay", false);
    PreferenceStore::setInt("VexaKitEvent_firstUseCard", 1);
    restart();
    // The fallbacks differ from the stored values (500 against 510, true against false), so a lost
    // value cannot pass for a saved one.
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 510);
    EXPECT_EQ(SaveStore::getInt("SceneLevel", 1), 3);
    EXPECT_TRUE(SaveStore::hasKey("BgMusicPlay"));
    EXPECT_FALSE(SaveStore::getBool("BgMusicPlay", true));
    EXPECT_EQ(PreferenceStore::getInt("VexaKitEvent_firstUseCard"), 1);
}

// A throwaway directory's stores skip only the waits for the disk: every change is written still.
TEST_F(SaveStores, AThrowawayDirectorysStoresStillWriteEveryChange) {
    // Set before the first store call, so the stores open with this setting.
    runtime().application().dataDirectoryKept = false;
    SaveStore::setInt("Coin", 510);
    PreferenceStore::setInt("VexaKitEvent_firstUseCard", 1);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 510);
    EXPECT_EQ(PreferenceStore::getInt("VexaKitEvent_firstUseCard"), 1);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStores, ADeletedKeyStaysDeletedInTheNextRun) {
    SaveStore::setInt("Coin", 20);
    SaveStore::setInt("SceneLevel", 2);
    SaveStore::deleteKey("Coin");
    // Deleting a key that was never saved is allowed and must not disturb the others.
    SaveStore::deleteKey("neverSaved");
    EXPECT_FALSE(SaveStore::hasKey("Coin"));
    restart();
    EXPECT_FALSE(SaveStore::hasKey("Coin"));
    // The fallback shows that the row is gone, and not merely set to zero.
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 500);
    EXPECT_EQ(SaveStore::getInt("SceneLevel"), 2);
}

TEST_F(SaveStores, ABooleanIsTheIntegerZeroOrOne) {
    SaveStore::setBool("on", true);
    SaveStore::setBool("off", false);
    SaveStore::setInt("five", 5);
    SaveStore::setInt("minusOne", -1);
    SaveStore::setInt("zero", 0);
    EXPECT_EQ(SaveStore::getInt("on"), 1);
    // The fallback of 7 shows that a stored false is a real 0 and not a missing key.
    EXPECT_EQ(SaveStore::getInt("off", 7), 0);
    EXPECT_TRUE(SaveStore::getBool("five"));
    // Any integer but zero reads as true, negative ones too.
    EXPECT_TRUE(SaveStore::getBool("minusOne"));
    EXPECT_FALSE(SaveStore::getBool("zero", true));
}

TEST_F(SaveStores, TheSaveStoreAndThePreferenceStoreAreSeparate) {
    // The same key goes into both stores and is then deleted from one. A shared table or a shared
    // cache would lose the other store's value or mix the two.
    SaveStore::setInt("shared", 1);
    PreferenceStore::setInt("shared", 2);
    SaveStore::setBool("firstCard", false);
    PreferenceStore::deleteKey("shared");
    restart();
    EXPECT_EQ(SaveStore::getInt("shared"), 1);
    EXPECT_FALSE(PreferenceStore::hasKey("shared"));
    EXPECT_FALSE(PreferenceStore::hasKey("firstCard"));
    EXPECT_TRUE(std::filesystem::exists(dataDirectory() / SaveStoreService::FileName));
    EXPECT_TRUE(std::filesystem::exists(dataDirectory() / PreferenceStoreService::FileName));
}

TEST_F(SaveStores, KeysAreDataAndNeverPartOfTheStatement) {
    // If keys were pasted into the SQL text, the quote would end the string literal and the rest
    // would drop the store's table, taking "Coin" with it. As a bound value it is a key like any
    // other.
    const std::string hostile = "x'); DROP TABLE entries; --";
    SaveStore::setInt("Coin", 42);
    SaveStore::setInt(hostile, 7);
    SaveStore::setInt("it's \"quoted\"", 8);
    restart();
    EXPECT_EQ(SaveStore::getInt(hostile), 7);
    EXPECT_EQ(SaveStore::getInt("it's \"quoted\""), 8);
    EXPECT_EQ(SaveStore::getInt("Coin"), 42);
}

TEST_F(SaveStores, EveryWriteAndDeleteIsTraced) {
    SaveStore::setInt("Coin", 7);
    SaveStore::setBool("firstCard", false);
    SaveStore::deleteKey("Coin");
    PreferenceStore::setInt("VexaKitEvent_firstUseCard", 1);
    // The closing brace is part of the pattern, so a value such as 70 would not match. A boolean
    // is traced as false or true, although it reads back as 0 or 1.
    EXPECT_EQ(tracedCount(R"("event":"store_write","store":"save","key":"Coin","value":7})"), 1);
    EXPECT_EQ(tracedCount(R"("event":"store_write","store":"save","key":"firstCard","value":false})"), 1);
    EXPECT_EQ(tracedCount(R"("event":"store_delete","store":"save","key":"Coin"})"), 1);
    EXPECT_EQ(
        tracedCount(
            R"("event":"store_write","store":"preferences","key":"VexaKitEvent_firstUseCard","value":1})"),
        1);
}

// A file that is not a store is moved aside, kept byte for byte, and a fresh store takes over.
class DamagedStores : public SaveStores, public testing::WithParamInterface<const char*> {};

// Runs once for each kind of damage. "text" is a file with no database header at all; "pages" is a
// real store with its inner pages overwritten, whose beginning still looks right.
TEST_P(DamagedStores, AreMovedAsideWithOneErrorLineForAFreshStore) {
    const std::filesystem::path file = dataDirectory() / SaveStoreService::FileName;
    if (std::string(GetParam()) == "text") {
        writeFile(file, std::string(5000, 'x'));
    } else {
        // Enough rows to spread the table over several pages, so that there is something to damage
        // behind the first one.
        for (int i = 0; i < 400; ++i) {
            SaveStore::setInt("key number " + std::to_string(i), i);
        }
        // Ends the run that wrote the rows, so the bytes read next are the finished file. The new
        // run must not touch the store before the damage is done.
        restart();
        std::string bytes = readFile(file);
        // Guards the fill below, which writes up to byte 12288 and would otherwise run past the
        // end of a smaller file.
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // Overwrites the second and third 4096-byte blocks and leaves the first, with the database
        // header, as it was.
        std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xA5');
        writeFile(file, bytes);
    }
    // Taken before the first store call of this run, since that call moves the file away.
    const std::string damaged = readFile(file);

    EXPECT_FALSE(SaveStore::hasKey("key number 3"));
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 500);
    // Two calls have reached the store by now, but the damage is reported just once.
    EXPECT_EQ(errorLines(), 1);
    std::vector<std::filesystem::path> aside = filesStartingWith(dataDirectory(), "save.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), damaged);

    SaveStore::setInt("Coin", 9);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 9);
    // The count covers the current run only: the line from the run before is not in it.
    EXPECT_EQ(errorLines(), 0);
}

// The generator puts the parameter itself into the test's name, so a failure reads "text" or
// "pages" instead of a number.
INSTANTIATE_TEST_SUITE_P(SaveStores, DamagedStores, testing::Values("text", "pages"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(SaveStores, ANonIntegerValueIsLeftOutWithOneLineAndTheFileIsKept) {
    SaveStore::setInt("SceneLevel", 2);
    {
        // The braces close this second connection before the restart opens the file again.
        testing_support::SqliteFile other(dataDirectory() / SaveStoreService::FileName);
        // 2147483648 is one above the largest 32-bit integer and -2147483649 one below the
        // smallest, so both are left out. The two limits themselves fit and must be read.
        other.run("INSERT INTO entries VALUES ('Coin', 'abc'), ('fraction', 1.5), ('blob', x'00ff'), "
                  "('above', 2147483648), ('below', -2147483649), ('highest', 2147483647), "
                  "('lowest', -2147483648)");
    }
    restart();
    for (const char* left : {"Coin", "fraction", "blob", "above", "below"}) {
        EXPECT_FALSE(SaveStore::hasKey(left)) << left;
    }
    EXPECT_EQ(SaveStore::getInt("Coin", 500), 500);
    EXPECT_EQ(SaveStore::getInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(SaveStore::getInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(SaveStore::getInt("SceneLevel"), 2);
    // One warning for each of the five values left out. They are warnings and not errors, because
    // the rest of the store is still good.
    EXPECT_EQ(tracedCount(R"("event":"diagnostic","level":"warning")"), 5);
    EXPECT_EQ(tracedCount(R"(the value of \"Coin\" is the text \"abc\", not a 32-bit integer)"), 1);
    EXPECT_EQ(errorLines(), 0);
    EXPECT_TRUE(filesStartingWith(dataDirectory(), "save.sqlite3.corrupt-").empty());
    SaveStore::setInt("Coin", 7);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 7);
    // The new value has replaced the text under "Coin", so four are left to complain about:
    // fraction, blob, above and below. Their rows were not removed from the file.
    EXPECT_EQ(tracedCount(R"("event":"diagnostic")"), 4);
}

// Another program's database is not ours to add a table to.
TEST_F(SaveStores, AFileWithOnlyTablesOfAnotherProgramIsMovedAsideForAFreshStore) {
    const std::filesystem::path file = dataDirectory() / SaveStoreService::FileName;
    // Removing a file that is not there is no error, so this works whether or not a store has been
    // made already.
    std::filesystem::remove(file);
    testing_support::SqliteFile(file).run("CREATE TABLE photos (name TEXT); INSERT INTO photos VALUES ('cat')");
    restart();
    EXPECT_FALSE(SaveStore::hasKey("Coin"));
    EXPECT_EQ(errorLines(), 1);
    EXPECT_EQ(tracedCount("it holds tables of something else (photos)"), 1);
    std::vector<std::filesystem::path> aside = filesStartingWith(dataDirectory(), "save.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The query fails if the table is missing, so this shows that the other program's data is
    // still usable in the moved file.
    testing_support::SqliteFile(aside[0]).run("SELECT name FROM photos");
    SaveStore::setInt("Coin", 9);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 9);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStores, ATableOfOurNameThatOurWritesDoNotFitIsMovedAside) {
    const std::filesystem::path file = dataDirectory() / SaveStoreService::FileName;
    // The name and the columns match, but key is no primary key, so nothing in this table keeps
    // keys unique.
    testing_support::SqliteFile(file).run("CREATE TABLE entries (key TEXT, value INTEGER)");
    EXPECT_FALSE(SaveStore::hasKey("Coin"));
    EXPECT_EQ(errorLines(), 1);
    EXPECT_EQ(filesStartingWith(dataDirectory(), "save.sqlite3.corrupt-").size(), 1u);
    SaveStore::setInt("Coin", 3);
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 3);
}

// The quick check passes such a file, and then a lookup misses a row: a deleted key stays saved.
TEST_F(SaveStores, AFileWhoseRowsAreOutOfKeyOrderIsMovedAside) {
    SaveStore::setInt("aaaa", 1);
    SaveStore::setInt("bbbb", 2);
    // Ends the writing run first, so that both rows are in the file when its bytes are read.
    restart();
    const std::filesystem::path file = dataDirectory() / SaveStoreService::FileName;
    std::string bytes = readFile(file);
    std::size_t at = bytes.find("aaaa");
    ASSERT_NE(at, std::string::npos);
    // The new key has the same length, so the file's layout stays intact and only the order is
    // wrong: "cccc" now stands before "bbbb".
    bytes.replace(at, 4, "cccc");
    writeFile(file, bytes);
    // The whole file is moved aside, so the row that was not touched is gone from the store as
    // well.
    EXPECT_FALSE(SaveStore::hasKey("bbbb"));
    EXPECT_EQ(errorLines(), 1);
    EXPECT_EQ(tracedCount("row not in PRIMARY KEY order"), 1);
    EXPECT_EQ(filesStartingWith(dataDirectory(), "save.sqlite3.corrupt-").size(), 1u);
}

TEST_F(SaveStores, OurTableBesideAnotherOneIsOurStoreStill) {
    SaveStore::setInt("Coin", 12);
    // Compare the photos test: what counts is whether the store's own table is there, not whether
    // others are too.
    testing_support::SqliteFile(dataDirectory() / SaveStoreService::FileName).run("CREATE TABLE notes (t TEXT)");
    restart();
    EXPECT_EQ(SaveStore::getInt("Coin"), 12);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStores, ADataDirectoryThatCannotBeMadeKeepsValuesInMemoryWithOneErrorLine) {
    writeFile(dataDirectory() / "a-file", "not a directory");
    // A path that leads through a regular file can never become a directory, so creating it fails
    // whatever the permissions are, even for root.
    start(dataDirectory() / "a-file" / "data");
    SaveStore::setInt("Coin", 30);
    PreferenceStore::setInt("VexaKitEvent_firstGameOver", 1);
    EXPECT_EQ(SaveStore::getInt("Coin"), 30);
    EXPECT_EQ(PreferenceStore::getInt("VexaKitEvent_firstGameOver"), 1);
    EXPECT_EQ(tracedCount("save store (Not a directory)"), 1);
    EXPECT_EQ(errorLines(), 2); // one for each store
}

TEST_F(SaveStores, ADirectoryLostDuringTheRunKeepsTheValueInMemoryWithOneErrorLine) {
    // Uses a subdirectory so that it can be removed later while the fixture's own directory stays.
    start(dataDirectory() / "data");
    SaveStore::setInt("Coin", 1);
    std::filesystem::remove_all(dataDirectory() / "data");
    SaveStore::setInt("Coin", 2);
    SaveStore::setInt("SceneLevel", 4);
    EXPECT_EQ(SaveStore::getInt("Coin"), 2);
    EXPECT_EQ(SaveStore::getInt("SceneLevel"), 4);
    // The second failed write adds no line of its own, so a lost disk does not fill the trace with
    // one error per change.
    EXPECT_EQ(tracedCount("cannot save \\\"Coin\\\" in the save store"), 1);
    EXPECT_EQ(errorLines(), 1);
}

TEST_F(SaveStores, AReadOnlyDirectoryKeepsTheStoredValuesReadable) {
    // Root may write in spite of the permission bits, so the write that has to fail here would
    // succeed.
    if (::geteuid() == 0) {
        GTEST_SKIP()
            << "running as root: file permissions are not enforced (the directory-lost case covers this)";
    }
    SaveStore::setInt("Coin", 11);
    restart();
    // Only the directory loses its write permission. SQLite puts its journal beside the database,
    // so that is enough to stop writes while reads go on.
    std::filesystem::permissions(dataDirectory(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(SaveStore::getInt("Coin"), 11);
    SaveStore::setInt("Coin", 12);
    EXPECT_EQ(SaveStore::getInt("Coin"), 12);
    EXPECT_EQ(errorLines(), 1);
    std::filesystem::permissions(dataDirectory(), std::filesystem::perms::owner_all);
    restart();
    // The 12 lived only in memory. Restoring the permissions before the restart does not bring it
    // back, so the next run finds the last value that reached the file.
    EXPECT_EQ(SaveStore::getInt("Coin"), 11);
}

class StoresWithoutDataDirectory : public testing_support::RuntimeFixture {};

TEST_F(StoresWithoutDataDirectory, KeepValuesInMemoryQuietly) {
    SaveStore::setInt("Coin", 3);
    PreferenceStore::setInt("p", 4);
    EXPECT_EQ(SaveStore::getInt("Coin"), 3);
    EXPECT_EQ(PreferenceStore::getInt("p"), 4);
    // Having no data directory is a valid setup and gives no diagnostic, unlike a directory that
    // was asked for but cannot be made.
    EXPECT_FALSE(traced(R"("event":"diagnostic")"));
}
