// A running headless engine over a fresh in-memory preference store, for framework tests. The
// store counts its saves, so a test can tell whether a write was made durable and when.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"

namespace FrameworkTests {

// Forwards all calls to an in-memory store and adds to the counter in Save alone, so a write
// without a Save leaves the count unchanged.
class CountingStore final : public Platform::PreferenceStore {
public:
    explicit CountingStore(int& saves) : inner_(Platform::PreferenceStore::InMemory()), saves_(saves) {}

    bool Has(std::string_view key) const override { return inner_->Has(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override { return inner_->GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override { return inner_->GetFloat(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return inner_->GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, std::int32_t value) override { inner_->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { inner_->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { inner_->SetString(key, value); }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    void Save() override {
        ++saves_;
        inner_->Save();
    }

private:
    std::unique_ptr<Platform::PreferenceStore> inner_;
    // A reference to the test's own counter, which therefore has to outlive this store.
    int& saves_;
};

class EngineTest : public ::testing::Test {
protected:
    // Installed in the base constructor, so members and constructors of derived fixtures already
    // work on the counting store.
    EngineTest() { Platform::PreferenceStore::Install(std::make_unique<CountingStore>(saves)); }
    // Swaps in a plain store while the counter still exists, since the destructor body runs before
    // members are destroyed. The next test also starts without this one's data.
    ~EngineTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    // Looks up the shared store on each call instead of keeping a reference that a later Install
    // could leave dangling.
    static Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }

    int saves = 0;
    Platform::HeadlessHost host;
};

}  // namespace FrameworkTests
