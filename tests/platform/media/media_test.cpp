/*
 * Checks video decoding, video playback on the engine clock, and the record of played sounds. The
 * decoder is read directly, frame by frame, while the player and the audio sources run as
 * components on a headless host whose time the tests advance. Colours stand for the position in
 * the video: the test clip begins red and ends blue.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/audio.h"
#include "platform/host/headless_host.h"
#include "platform/media/video.h"

namespace {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Picture;

// Found from this source file: three levels up from tests/platform/media, then down into
// assets/test.
const std::filesystem::path Media = std::filesystem::path(__FILE__).parent_path() / "../../../assets/test";

// Column 32 is the middle of the 64-pixel width. The thresholds are loose because lossy video
// coding shifts colours a little, yet no pixel can pass both tests.
bool Reddish(const Picture& p) { return p.At(32, 32).r > 200 && p.At(32, 32).b < 60; }
bool Bluish(const Picture& p) { return p.At(32, 32).b > 200 && p.At(32, 32).r < 60; }

TEST(VideoDecoder, DecodesEveryFrameOfTheTestVideoInOrder) {
    auto decoder = Platform::VideoDecoder::Open(Media / "two-colours.mp4");
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->Width(), 64);
    Picture frame;
    std::vector<double> times;
    std::vector<bool> red;
    while (auto time = decoder->NextFrame(frame)) {
        times.push_back(*time);
        red.push_back(Reddish(frame));
        EXPECT_TRUE(Reddish(frame) || Bluish(frame));
    }
    ASSERT_EQ(times.size(), 10u);
    // Ten frames whose last one is at 0.9 s fit a spacing of 0.1 s from zero.
    EXPECT_NEAR(times[9], 0.9, 1e-3);
    EXPECT_TRUE(red[0]);
    EXPECT_FALSE(red[9]);
    EXPECT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->NextFrame(frame).has_value());
    EXPECT_TRUE(Reddish(frame));
}

TEST(VideoDecoder, MissingOrBrokenFilesAreRefused) {
    EXPECT_EQ(Platform::VideoDecoder::Open(Media / "no-such.mp4"), nullptr);
    EXPECT_EQ(Platform::VideoDecoder::Open(Media / "click.wav"), nullptr);
}

TEST(VideoPlayer, FollowsTheEngineClockAndReportsTheEnd) {
    Platform::HeadlessHost host({0.05, 0});
    auto* player = Platform::GameObject::Create("video")->AddComponent<Platform::VideoPlayer>();
    Picture target;
    player->SetTarget(target);
    player->SetSource(Media / "two-colours.mp4");
    int ends = 0;
    player->loopPointReached.Subscribe([&] { ++ends; });
    player->Play();
    EXPECT_TRUE(Reddish(target));  // the first frame shows at once
    // At 0.7 s the blue part is showing, but the last frame, at 0.9 s, is still ahead, so no end
    // is reported.
    host.Advance(0.7);
    EXPECT_TRUE(Bluish(target));
    EXPECT_EQ(ends, 0);
    host.Advance(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());

    player->SetLooping(true);
    player->Play();
    // The clip lasts about one second, so 1.2 s passes its end once and stops short of the second
    // pass.
    host.Advance(1.2);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(Reddish(target) || Bluish(target));
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Platform::Audio::UseRecordingOnly();
        // The record is reached through static functions, so names left by an earlier test would
        // otherwise show up in this one.
        Platform::Audio::ClearPlayed();
    }
    Platform::HeadlessHost host;
};

TEST_F(AudioTest, TheHeadlessHostRecordsWhatPlayedInOrder) {
    auto click = AudioClip::Load(Media / "click.wav");
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->Name(), "click");
    auto* music = Platform::GameObject::Create("music")->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Silent("level-1"));
    music->SetLoop(true);
    music->Play();
    music->PlayOneShot(*click);
    music->PlayOneShot(*click, 0.5f);
    EXPECT_TRUE(music->IsPlaying());
    // One-shots are recorded by clip name like the main clip, and the one at half volume leaves
    // the same entry.
    const std::vector<std::string> expected{"level-1", "click", "click"};
    EXPECT_EQ(Platform::Audio::Played(), expected);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioTest, AnInactiveSourceIsSilentAndDeactivatingStopsIt) {
    auto* music = Platform::GameObject::Create("music")->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Silent("theme"));
    music->Play();
    music->GetGameObject().SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    music->PlayOneShot(AudioClip::Silent("click"));
    // Neither Play nor PlayOneShot on the inactive object adds an entry, so only the first Play is
    // recorded.
    EXPECT_EQ(Platform::Audio::Played(), std::vector<std::string>{"theme"});
    EXPECT_FALSE(AudioClip::Load(Media / "missing.wav").has_value());
}

}  // namespace
