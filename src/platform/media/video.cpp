/*
 * Decodes a video file to RGBA pictures and shows them in time with the engine's clock.
 * VideoDecoder pulls one frame at a time and gives its time in seconds; VideoPlayer adds up the
 * engine's frame times in played_ and lets CatchUp copy what is due into target_. At most one
 * decoded frame waits in pending_, with pendingTime_ set as long as it does. CatchUp needs an open
 * decoder, so Play calls Prepare before it starts.
 */
#include "platform/media/video.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/media/ffmpeg_library.h"
#include "platform/ui/activity.h"

namespace Platform {

// Owns the FFmpeg objects of one open file. Open fills it step by step and may leave early, which
// works because the free functions accept pointers that are still null.
struct VideoDecoder::State {
    explicit State(const Ffmpeg::Library& library) : av(library) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const Ffmpeg::Library& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    double timeBase = 0;
    bool draining = false;

    ~State() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    const Ffmpeg::Library* library = Ffmpeg::Load();
    if (library == nullptr) return nullptr;
    const Ffmpeg::Library& av = *library;
    auto state = std::make_unique<State>(av);
    const std::string name = file.string();
    if (av.avformat_open_input(&state->format, name.c_str(), nullptr, nullptr) != 0 ||
        av.avformat_find_stream_info(state->format, nullptr) < 0) {
        Log::Warning("Video not opened: " + name);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    state->stream = av.av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0 || decoder == nullptr) {
        Log::Warning("No video stream in " + name);
        return nullptr;
    }
    AVStream* stream = state->format->streams[state->stream];
    state->codec = av.avcodec_alloc_context3(decoder);
    if (state->codec == nullptr || av.avcodec_parameters_to_context(state->codec, stream->codecpar) < 0 ||
        av.avcodec_open2(state->codec, decoder, nullptr) < 0 || state->codec->width <= 0 || state->codec->height <= 0) {
        Log::Warning("Video decoder not started for " + name);
        return nullptr;
    }
    // Seconds per timestamp tick: with a time base of 1/90000, timestamp 45000 is 0.5 s.
    state->timeBase = av_q2d(stream->time_base);
    state->packet = av.av_packet_alloc();
    state->frame = av.av_frame_alloc();
    if (state->packet == nullptr || state->frame == nullptr) return nullptr;
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

int VideoDecoder::Width() const { return state_->codec->width; }
int VideoDecoder::Height() const { return state_->codec->height; }

std::optional<double> VideoDecoder::NextFrame(Picture& target) {
    State& s = *state_;
    while (true) {
        // The decoder is emptied before it is fed: EAGAIN means it wants another packet, and a
        // packet may yield no frame or several.
        const int received = s.av.avcodec_receive_frame(s.codec, s.frame);
        if (received == 0) break;
        if (received != AVERROR(EAGAIN)) return std::nullopt;  // the end, or a broken stream
        if (s.draining) return std::nullopt;
        const int read = s.av.av_read_frame(s.format, s.packet);
        if (read < 0) {
            s.draining = true;
            // A null packet marks the end of input, and the decoder then hands out the frames it
            // still holds back.
            s.av.avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream) s.av.avcodec_send_packet(s.codec, s.packet);
        s.av.av_packet_unref(s.packet);
    }
    const int width = s.frame->width;
    const int height = s.frame->height;
    // Returns the same scaler while size and pixel format stay the same, and replaces it when they
    // change.
    s.scaler = s.av.sws_getCachedContext(s.scaler, width, height, static_cast<AVPixelFormat>(s.frame->format), width, height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (s.scaler == nullptr) return std::nullopt;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {width * 4, 0, 0, 0};
    s.av.sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, height, planes, strides);
    target.Assign(width, height, rgba.data(), rgba.size());
    // A frame without a timestamp counts as time 0, which CatchUp takes as due at once.
    const std::int64_t pts = s.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : s.frame->best_effort_timestamp;
    s.av.av_frame_unref(s.frame);
    return static_cast<double>(pts) * s.timeBase;
}

bool VideoDecoder::Rewind() {
    State& s = *state_;
    s.draining = false;
    // Flushing drops buffered frames and lets a drained decoder take packets again, so draining is
    // cleared with it.
    s.av.avcodec_flush_buffers(s.codec);
    return s.av.av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) >= 0;
}

void VideoPlayer::SetSource(std::filesystem::path file) {
    Stop();
    source_ = std::move(file);
    decoder_.reset();
}

bool VideoPlayer::Prepare() {
    if (!decoder_) decoder_ = VideoDecoder::Open(source_);
    return decoder_ != nullptr;
}

void VideoPlayer::OnEnable() {
    if (playWhenEnabled_) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play() {
    // While inactive only the wish to play is kept, and OnEnable calls Play again; Stop, and so
    // OnDisable, forgets it.
    playWhenEnabled_ = !IsActiveAndEnabled();
    if (playWhenEnabled_ || !Prepare()) return;
    if (!playing_) playing_ = true;
    CatchUp();
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenEnabled_ = false;
    played_ = 0;
    pendingTime_.reset();
    if (decoder_) decoder_->Rewind();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    const Engine* engine = Engine::CurrentOrNull();
    played_ += engine ? engine->Now().deltaTime : 0;
    CatchUp();
    if (playing_) UI::Activity::RequestNextFrame();
}

// Shows the latest frame due by now; at the end raises the end event and loops or stops.
void VideoPlayer::CatchUp() {
    while (playing_) {
        if (!pendingTime_) {
            pendingTime_ = decoder_->NextFrame(pending_);
            if (!pendingTime_) {
                // The next pass (or the next Play after the end) starts from the first frame.
                played_ = 0;
                // Rewound before the event, since a handler may call SetSource, which drops
                // decoder_. A handler that calls Stop ends the loop through playing_.
                const bool rewound = decoder_->Rewind();
                loopPointReached.Invoke();
                if (!looping_ || !rewound) {
                    playing_ = false;
                    return;
                }
                continue;
            }
        }
        // The small margin absorbs rounding in the summed frame times. At played_ 0.10, frames at
        // 0.04 and 0.08 are copied in turn and the one at 0.12 waits for a later call.
        if (*pendingTime_ > played_ + 1e-6) return;
        target_.Assign(pending_.Width(), pending_.Height(), pending_.Bytes(),
                       static_cast<std::size_t>(pending_.Width()) * static_cast<std::size_t>(pending_.Height()) * 4);
        pendingTime_.reset();
    }
}

}  // namespace Platform
