// Loaded into the program by tests only: once the file that VELMORA_TEST_ENCODE_HOLD names
// exists, every video encode that begins then never returns and keeps its thread busy, as
// a codec caught in a loop does. Encodes before that run as they are.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include <vpx/vpx_encoder.h>

namespace {

using Encode = vpx_codec_err_t (*)(vpx_codec_ctx_t *, const vpx_image_t *, vpx_codec_pts_t, unsigned long,
                                   vpx_enc_frame_flags_t, unsigned long);

std::atomic<unsigned long> spins{0};

} // namespace

extern "C" vpx_codec_err_t vpx_codec_encode(vpx_codec_ctx_t *context, const vpx_image_t *image, vpx_codec_pts_t pts,
                                            unsigned long duration, vpx_enc_frame_flags_t flags,
                                            unsigned long deadline)
{
    static const Encode real = reinterpret_cast<Encode>(dlsym(RTLD_NEXT, "vpx_codec_encode"));
    static const char *const hold = std::getenv("VELMORA_TEST_ENCODE_HOLD");
    if (hold && image && ::access(hold, F_OK) == 0) {
        for (;;)
            spins.fetch_add(1, std::memory_order_relaxed);
    }
    return real(context, image, pts, duration, flags, deadline);
}
