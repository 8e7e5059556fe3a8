// FFmpeg's decoding functions, loaded from its libraries the first time a video is opened. The
// program does not link FFmpeg: a run that plays no video never maps it, nor the seventy-odd
// libraries it brings along (about 12 MiB resident).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Platform::Ffmpeg {

// Every function the decoder calls, with the library that holds it.
#define VANTLE_FFMPEG_FUNCTIONS(X)                                                                    \
    X(avformat, avformat_open_input) X(avformat, avformat_find_stream_info)                           \
    X(avformat, av_find_best_stream) X(avformat, avformat_close_input) X(avformat, av_read_frame)     \
    X(avformat, av_seek_frame) X(avcodec, avcodec_alloc_context3) X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2) X(avcodec, avcodec_free_context) X(avcodec, avcodec_receive_frame)      \
    X(avcodec, avcodec_send_packet) X(avcodec, avcodec_flush_buffers) X(avcodec, av_packet_alloc)     \
    X(avcodec, av_packet_free) X(avcodec, av_packet_unref) X(avutil, av_frame_alloc)                  \
    X(avutil, av_frame_free) X(avutil, av_frame_unref) X(swscale, sws_getCachedContext)               \
    X(swscale, sws_scale) X(swscale, sws_freeContext)

struct Library {
#define VANTLE_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
    VANTLE_FFMPEG_FUNCTIONS(VANTLE_FFMPEG_MEMBER)
#undef VANTLE_FFMPEG_MEMBER
};

// The functions, loaded on the first call and kept for the life of the process; null (logged on
// the first call) when a library or a function cannot be found.
const Library* Load();

}  // namespace Platform::Ffmpeg
