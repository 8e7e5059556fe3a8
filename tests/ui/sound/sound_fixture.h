// A headless engine over a fresh in-memory store, with sound recorded only and haptics on and
// forgotten, so each case hears and feels only what it caused.
#pragma once

#include <gtest/gtest.h>

#include "platform/media/audio.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "ui/sound/haptics.h"

namespace SoundTests {

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Platform::Audio::UseRecordingOnly();
        Platform::Audio::ClearPlayed();
        Vantle::Appendix::Haptics::SetHapticsEnabled(true);
        Vantle::Appendix::Haptics::SetRecording(true);
        Vantle::Appendix::Haptics::ClearPlayed();
    }
    ~SoundTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    Platform::HeadlessHost host;
};

}  // namespace SoundTests
