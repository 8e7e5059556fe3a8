/*
 * Checks what the wallet and the progression database keep in the shared preference store, from a
 * first read to limits and damaged data. Their functions are static and reach the store through
 * its shared instance. The fixture's store journals changes to the counters, and Take() hands that
 * journal over and empties it, so a test sees only what came since the last call. The durability
 * test does without the fixture: it installs a store on a real file and reads it back through a
 * second one.
 */
#include "game/data/database.h"
#include "game/data/player_wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/engine/engine_fixture.h"
#include "platform/base/log.h"
#include "platform/store/preferences.h"
#include "support/temporary_folder.h"

namespace {

using GameTests::Journal;
using Vantle::Data::Currency;
using Vantle::Data::Database;
using Vantle::Data::PlayerWallet;
using Vantle::Models::LevelProgressionRecord;

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

class StoredProgressTest : public GameTests::EngineTest {
protected:
    // Looked up at each use, so it follows whichever store is installed at that moment.
    static Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }
};

TEST_F(StoredProgressTest, AFreshInstallStartsWithSixtyCoinsAndNoHintJokerAndStoresBoth) {
    // The keys name saved data: under a changed key, an existing balance would no longer be found.
    EXPECT_EQ(PlayerWallet::GetCurrencyKey(Currency::Coin), "assets.currency.Coin");
    EXPECT_EQ(PlayerWallet::GetCurrencyKey(Currency::HintJoker), "assets.currency.HintJoker");
    // This check must come before GetAmount, because reading a missing balance also stores its
    // starting value.
    EXPECT_FALSE(Store().Has("assets.currency.Coin"));
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 60);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::HintJoker), 0);
    EXPECT_TRUE(Store().Has("assets.currency.Coin"));
    EXPECT_TRUE(Store().Has("assets.currency.HintJoker"));
    EXPECT_EQ(Database::GetLastLevel(), 0);
    EXPECT_EQ(Database::GetProgressionPoints(), 0);
    EXPECT_EQ(Database::GetLevelProgression(), std::nullopt);
}

TEST_F(StoredProgressTest, ADebitBeyondTheBalanceIsRefusedWithoutAnyEvent) {
    PlayerWallet::SetCurrency(14, Currency::Coin);
    EXPECT_FALSE(PlayerWallet::HasEnough(15, Currency::Coin));
    EXPECT_FALSE(PlayerWallet::Debit(15, Currency::Coin, "hint"));
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 14);
    // Neither setting a balance directly nor a refused debit sends an analytics event.
    EXPECT_EQ(Take(), Journal{});

    // A debit of the whole balance is allowed: 14 - 14 leaves 0, while 15 was refused above.
    EXPECT_TRUE(PlayerWallet::Debit(14, Currency::Coin, "hint"));
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 0);
    PlayerWallet::Credit(3, Currency::HintJoker);
    EXPECT_EQ(Take(), (Journal{"analytics spend_virtual_currency inflight=0", "analytics earn_virtual_currency inflight=0"}));
    const auto events = Events("analytics");
    ASSERT_GE(events.size(), 2U);
    // Counted from the end, as the log may also hold events from start-up. The currency names are
    // in lower case here, unlike in the storage keys, and only the debit names an item.
    EXPECT_EQ(events[events.size() - 2]["parameters"],
              (ServicesTests::Json{{"value", 14}, {"virtual_currency_name", "coin"}, {"item_name", "hint"}}));
    EXPECT_EQ(events.back()["parameters"], (ServicesTests::Json{{"value", 3}, {"virtual_currency_name", "hintjoker"}}));
}

TEST_F(StoredProgressTest, BalancesAndPointsStopAtTheLimitsOf32Bits) {
    PlayerWallet::SetCurrency(IntMax - 5, Currency::Coin);
    // IntMax - 5 + 10 would overflow a signed 32-bit integer, so the sum has to be limited before
    // it is stored.
    PlayerWallet::Credit(10, Currency::Coin);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), IntMax);
    // Written straight to the store to start near the limit; adding 450 would pass it by 350.
    Store().SetInt(Database::GetProgressionPointsKey(), IntMax - 100);
    Database::IncrementProgressionPoints(450);
    EXPECT_EQ(Database::GetProgressionPoints(), IntMax);
    Database::SetLastLevel(IntMax);
    EXPECT_EQ(Database::GetLastLevel(), IntMax);
}

TEST_F(StoredProgressTest, TheCompletedLevelCountNeverGoesDown) {
    Database::SetLastLevel(5);
    Database::SetLastLevel(3);
    EXPECT_EQ(Database::GetLastLevel(), 5);
    Database::SetLastLevel(6);
    EXPECT_EQ(Database::GetLastLevel(), 6);
    // The lower value isn't written at all: the journal holds no entry for 3.
    EXPECT_EQ(Take(), (Journal{"store data.progression.level=5", "store data.progression.level=6"}));
}

TEST_F(StoredProgressTest, ASavedProgressionThatDoesNotReadCountsAsNone) {
    // In order: no text, JSON cut short, an array where an object is needed, and a well-formed
    // record with an index out of range.
    for (const char* text : {"", "{\"id\":", "[1,2]", "{\"indexAnswersFound\":[9]}"}) {
        Store().SetString(Database::GetLevelProgressionKey(), text);
        EXPECT_EQ(Database::GetLevelProgression(), std::nullopt) << text;
    }
    // Only the last text's warning is checked here, the one about the index.
    EXPECT_EQ(log.Entries().back().level, Platform::Log::Level::Warning);
    EXPECT_EQ(log.Entries().back().message,
              "Saved level progression ignored: Progression record member 'indexAnswersFound' is out of range.");
}

TEST(StoredProgressDurability, EveryWriteIsCommittedAtOnce) {
    const TestSupport::TemporaryFolder folder;
    const auto file = folder / "preferences.db";
    Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(file));
    LevelProgressionRecord record;
    record.id = "lvl-3";
    record.userAnswers = {u"pomme"};
    Database::SetLastLevel(4);
    Database::IncrementProgressionPoints(300);
    Database::SetLevelProgression(record);
    PlayerWallet::Credit(5, Currency::Coin);
    // Called for its side effect: the read stores the starting value, and that write must reach
    // the file too.
    PlayerWallet::GetAmount(Currency::HintJoker);

    // The first store is still installed and open, so whatever the second one reads had been
    // committed already, not saved on closing.
    const auto reopened = Platform::PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("data.progression.level"), 4);
    EXPECT_EQ(reopened->GetInt("data.progression.points"), 300);
    EXPECT_EQ(LevelProgressionRecord::FromJson(reopened->GetString("data.progression.level.state")), record);
    // The balance had not been read before the credit, so it starts at 60: 60 + 5 = 65.
    EXPECT_EQ(reopened->GetInt("assets.currency.Coin"), 65);
    EXPECT_TRUE(reopened->Has("assets.currency.HintJoker"));
    // Replaces the file's store before the temporary folder goes away at the end of the scope.
    Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
}

}  // namespace
