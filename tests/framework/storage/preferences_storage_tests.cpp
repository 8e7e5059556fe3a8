/*
 * Exercises the preferences storage wrapper over an in-memory preference store. Several tests
 * write through the wrapper and read the raw store, or the reverse, so they pin the stored form as
 * well as the returned value. Doubles are kept as text and bools as ints, and a value that cannot
 * be read gives way to the caller's default.
 */
#include "framework/storage/preferences_storage.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/store/preferences.h"

namespace {

using Korvane::Core::Storage::PreferencesStorage;
using Platform::Log::Level;

class PreferencesStorageTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no keys carry over. The storage member is
    // constructed before this body runs, so it must reach the store installed here when it is
    // called.
    PreferencesStorageTest() { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }
    static Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }
    PreferencesStorage storage;
};

TEST_F(PreferencesStorageTest, DoublesAreRoundTripInvariantText) {
    storage.SetDouble("pause", 0.1);
    // Seventeen significant digits identify a double exactly, hence the trailing 01.
    EXPECT_EQ(Store().GetString("pause"), "0.10000000000000001");
    EXPECT_EQ(storage.GetDouble("pause", 2.0), 0.1);
    storage.SetDouble("pause", 1767225600.25);
    EXPECT_EQ(storage.GetDouble("pause"), 1767225600.25);
    EXPECT_EQ(storage.GetDouble("absent", 3.5), 3.5);
    Store().SetString("empty", "");
    EXPECT_EQ(storage.GetDouble("empty", 4.5), 4.5);
}

TEST_F(PreferencesStorageTest, AStoredDoubleThatIsNoNumberIsLoggedAndGivesTheDefault) {
    Store().SetString("pause", "yesterday");
    Platform::Log::Capture capture;
    EXPECT_EQ(storage.GetDouble("pause", 7.0), 7.0);
    const std::vector<Platform::Log::Entry> expected{
        {Level::Error, "[Conversion] Invalid value 'yesterday' for double conversion."}};
    // Comparing the whole list also fails on a second log entry.
    EXPECT_EQ(capture.Entries(), expected);
}

TEST_F(PreferencesStorageTest, BoolsAreIntsAndOnlyPositiveIntsReadTrue) {
    storage.SetBool("flag", true);
    // The fallback 9 is neither 0 nor 1, so a missing key cannot pass for a stored bool.
    EXPECT_EQ(Store().GetInt("flag", 9), 1);
    storage.SetBool("flag", false);
    EXPECT_EQ(Store().GetInt("flag", 9), 0);
    const std::pair<int, bool> rows[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, read] : rows) {
        Store().SetInt("flag", stored);
        // The default is the opposite of the expected result, so falling back to it fails: a
        // stored -1 must read false although the default is true.
        EXPECT_EQ(storage.GetBool("flag", !read), read) << stored;
    }
    EXPECT_TRUE(storage.GetBool("absent", true));
    EXPECT_FALSE(storage.GetBool("absent", false));
}

TEST_F(PreferencesStorageTest, PassesIntsFloatsTextsAndRemovalsThrough) {
    storage.SetInt("i", -4);
    storage.SetFloat("f", 0.5f);
    storage.SetString("s", "texte é");
    EXPECT_EQ(storage.GetInt("i"), -4);
    EXPECT_EQ(storage.GetFloat("f"), 0.5f);
    EXPECT_EQ(storage.GetString("s"), "texte é");
    EXPECT_EQ(storage.GetString("absent", "d"), "d");
    storage.Delete("i");
    EXPECT_FALSE(storage.Has("i"));
    EXPECT_EQ(storage.GetInt("i", 3), 3);
    storage.DeleteAll();
    EXPECT_FALSE(storage.Has("f"));
    EXPECT_FALSE(storage.Has("s"));
}

}  // namespace
