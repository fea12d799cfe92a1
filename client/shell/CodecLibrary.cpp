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
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}
#pragma GCC visibility pop

#include <QtGlobal>

#include <dlfcn.h>

namespace {

// The major version the archive was built against: its ABI.
constexpr char kCodecLibrary[] = "libavcodec.so." QT_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);

// libavcodec and, as its dependency, libavutil: one handle finds the symbols of both.
void *codecLibrary()
{
    static void *const handle = [] {
        void *loaded = ::dlopen(kCodecLibrary, RTLD_NOW | RTLD_LOCAL);
        // Linked, the program would not have started without it; the package depends on it.
        if (!loaded)
            qFatal("Cannot load %s: %s", kCodecLibrary, ::dlerror());
        return loaded;
    }();
    return handle;
}

template <typename Function>
Function resolve(const char *name)
{
    void *symbol = ::dlsym(codecLibrary(), name);
    if (!symbol)
        qFatal("%s has no %s", kCodecLibrary, name);
    return reinterpret_cast<Function>(symbol);
}

} // namespace

// Each forwards to FFmpeg's function of the same name, looked up at its first call.
#define VELMORA_FORWARD(name, ...)                                                                 \
    static const auto real = resolve<decltype(&::name)>(#name);                                    \
    return real(__VA_ARGS__)

extern "C" {

AVBufferRef *av_buffer_create(uint8_t *data, size_t size, void (*free)(void *opaque, uint8_t *data), void *opaque,
                              int flags)
{
    VELMORA_FORWARD(av_buffer_create, data, size, free, opaque, flags);
}

void *av_buffer_get_opaque(const AVBufferRef *buf)
{
    VELMORA_FORWARD(av_buffer_get_opaque, buf);
}

AVFrame *av_frame_alloc(void)
{
    VELMORA_FORWARD(av_frame_alloc);
}

void av_frame_free(AVFrame **frame)
{
    VELMORA_FORWARD(av_frame_free, frame);
}

void av_frame_unref(AVFrame *frame)
{
    VELMORA_FORWARD(av_frame_unref, frame);
}

int av_image_check_size(unsigned int w, unsigned int h, int log_offset, void *log_ctx)
{
    VELMORA_FORWARD(av_image_check_size, w, h, log_offset, log_ctx);
}

AVPacket *av_packet_alloc(void)
{
    VELMORA_FORWARD(av_packet_alloc);
}

void av_packet_free(AVPacket **pkt)
{
    VELMORA_FORWARD(av_packet_free, pkt);
}

void avcodec_align_dimensions(AVCodecContext *s, int *width, int *height)
{
    VELMORA_FORWARD(avcodec_align_dimensions, s, width, height);
}

AVCodecContext *avcodec_alloc_context3(const AVCodec *codec)
{
    VELMORA_FORWARD(avcodec_alloc_context3, codec);
}

const AVCodec *avcodec_find_decoder(enum AVCodecID id)
{
    VELMORA_FORWARD(avcodec_find_decoder, id);
}

void avcodec_free_context(AVCodecContext **avctx)
{
    VELMORA_FORWARD(avcodec_free_context, avctx);
}

int avcodec_open2(AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options)
{
    VELMORA_FORWARD(avcodec_open2, avctx, codec, options);
}

int avcodec_receive_frame(AVCodecContext *avctx, AVFrame *frame)
{
    VELMORA_FORWARD(avcodec_receive_frame, avctx, frame);
}

int avcodec_send_packet(AVCodecContext *avctx, const AVPacket *avpkt)
{
    VELMORA_FORWARD(avcodec_send_packet, avctx, avpkt);
}

} // extern "C"
