// The WebRTC archive calls FFmpeg only from its H264 decoder, which a call makes when it
// receives video. Linked, libavcodec brings some sixty libraries (every codec FFmpeg is
// built with) that the loader would map and relocate at each start; defined here, the
// decoder's calls load it with the first of them.
//
// Hidden: the archive's calls bind to these, and nothing loaded later binds to them in
// place of FFmpeg's own.
#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}
#pragma GCC visibility pop

#include <QtGlobal>

#include <cerrno>

#include <dlfcn.h>

// The major version the archive was built against: its ABI. A test build names a library
// that is not there.
#ifndef VELMORA_CODEC_LIBRARY
#define VELMORA_CODEC_LIBRARY "libavcodec.so." QT_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)
#endif

// Every function the decoder calls.
#define VELMORA_CODEC_FUNCTIONS(X)                                                                 \
    X(av_buffer_create)                                                                            \
    X(av_buffer_get_opaque)                                                                        \
    X(av_frame_alloc)                                                                              \
    X(av_frame_free)                                                                               \
    X(av_frame_unref)                                                                              \
    X(av_image_check_size)                                                                         \
    X(av_packet_alloc)                                                                             \
    X(av_packet_free)                                                                              \
    X(avcodec_align_dimensions)                                                                    \
    X(avcodec_alloc_context3)                                                                      \
    X(avcodec_find_decoder)                                                                        \
    X(avcodec_free_context)                                                                        \
    X(avcodec_open2)                                                                               \
    X(avcodec_receive_frame)                                                                       \
    X(avcodec_send_packet)

namespace {

constexpr char kCodecLibrary[] = VELMORA_CODEC_LIBRARY;

struct Functions
{
#define VELMORA_MEMBER(name) decltype(&::name) name = nullptr;
    VELMORA_CODEC_FUNCTIONS(VELMORA_MEMBER)
#undef VELMORA_MEMBER
};

// libavcodec and, as its dependency, libavutil: one handle finds the symbols of both.
// Null when the library or one of its functions is missing (a broken installation): the
// decoder factory then finds no H264 decoder and the calls go on without one.
const Functions *codecLibrary()
{
    static const Functions *const loaded = []() -> const Functions * {
        void *handle = ::dlopen(kCodecLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qWarning("Cannot load %s: %s; H264 video is not decoded", kCodecLibrary, ::dlerror());
            return nullptr;
        }
        static Functions found;
#define VELMORA_RESOLVE(name)                                                                      \
    found.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                      \
    if (!found.name) {                                                                             \
        qWarning("%s has no %s; H264 video is not decoded", kCodecLibrary, #name);                 \
        ::dlclose(handle);                                                                         \
        return nullptr;                                                                            \
    }
        VELMORA_CODEC_FUNCTIONS(VELMORA_RESOLVE)
#undef VELMORA_RESOLVE
        return &found;
    }();
    return loaded;
}

} // namespace

// Each forwards to FFmpeg's function of the same name; without the library it does
// nothing and returns what FFmpeg returns when it fails.
#define VELMORA_FORWARD(name, failed, ...)                                                         \
    const Functions *const functions = codecLibrary();                                             \
    if (!functions)                                                                                \
        return failed;                                                                             \
    return functions->name(__VA_ARGS__)

extern "C" {

AVBufferRef *av_buffer_create(uint8_t *data, size_t size, void (*free)(void *opaque, uint8_t *data), void *opaque,
                              int flags)
{
    VELMORA_FORWARD(av_buffer_create, nullptr, data, size, free, opaque, flags);
}

void *av_buffer_get_opaque(const AVBufferRef *buf)
{
    VELMORA_FORWARD(av_buffer_get_opaque, nullptr, buf);
}

AVFrame *av_frame_alloc(void)
{
    VELMORA_FORWARD(av_frame_alloc, nullptr);
}

void av_frame_free(AVFrame **frame)
{
    VELMORA_FORWARD(av_frame_free, , frame);
}

void av_frame_unref(AVFrame *frame)
{
    VELMORA_FORWARD(av_frame_unref, , frame);
}

int av_image_check_size(unsigned int w, unsigned int h, int log_offset, void *log_ctx)
{
    VELMORA_FORWARD(av_image_check_size, AVERROR(ENOSYS), w, h, log_offset, log_ctx);
}

AVPacket *av_packet_alloc(void)
{
    VELMORA_FORWARD(av_packet_alloc, nullptr);
}

void av_packet_free(AVPacket **pkt)
{
    VELMORA_FORWARD(av_packet_free, , pkt);
}

void avcodec_align_dimensions(AVCodecContext *s, int *width, int *height)
{
    VELMORA_FORWARD(avcodec_align_dimensions, , s, width, height);
}

AVCodecContext *avcodec_alloc_context3(const AVCodec *codec)
{
    VELMORA_FORWARD(avcodec_alloc_context3, nullptr, codec);
}

const AVCodec *avcodec_find_decoder(enum AVCodecID id)
{
    VELMORA_FORWARD(avcodec_find_decoder, nullptr, id);
}

void avcodec_free_context(AVCodecContext **avctx)
{
    VELMORA_FORWARD(avcodec_free_context, , avctx);
}

int avcodec_open2(AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options)
{
    VELMORA_FORWARD(avcodec_open2, AVERROR(ENOSYS), avctx, codec, options);
}

int avcodec_receive_frame(AVCodecContext *avctx, AVFrame *frame)
{
    VELMORA_FORWARD(avcodec_receive_frame, AVERROR(ENOSYS), avctx, frame);
}

int avcodec_send_packet(AVCodecContext *avctx, const AVPacket *avpkt)
{
    VELMORA_FORWARD(avcodec_send_packet, AVERROR(ENOSYS), avctx, avpkt);
}

} // extern "C"
