// Video: an MP4 (or any file FFmpeg reads) decoded frame by frame into a picture that an image
// shows. The player is stepped by the frame loop on the engine's clock, no threads: each frame it
// decodes up to the frame due at the time played so far.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/render_picture.h"
#include "platform/core/callback_list.h"

namespace Platform {

class VideoDecoder {
public:
    // Opens the file's first video stream; none (logged) when it is missing or has no video.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const;
    int Height() const;
    // Decodes the next frame into `target` (resized to the video) and gives its presentation time
    // in seconds; none at the end of the stream or on a decoding error.
    std::optional<double> NextFrame(Picture& target);
    // Back to the first frame.
    bool Rewind();

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

class VideoPlayer : public Component {
public:
    // Raised when the video reaches its end (each pass when looping).
    CallbackList<> loopPointReached;

    void SetSource(std::filesystem::path file);
    const std::filesystem::path& Source() const { return source_; }
    // The picture the frames go into (shared with the image that shows it).
    void SetTarget(Picture target) { target_ = std::move(target); }
    const Picture& Target() const { return target_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool Looping() const { return looping_; }

    // Starts (or goes on) playing from the current place; the first frame shows at once. Called
    // before the player is active (while its scene is built), it starts when it becomes active.
    void Play();
    // Stops and goes back to the start.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds played since the start of the current pass.
    double Time() const { return played_; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Prepare();
    void CatchUp();

    std::filesystem::path source_;
    Picture target_;
    bool looping_ = false;
    bool playing_ = false;
    bool playWhenEnabled_ = false;
    double played_ = 0;
    std::optional<double> pendingTime_;
    Picture pending_;
    std::unique_ptr<VideoDecoder> decoder_;
};

}  // namespace Platform
