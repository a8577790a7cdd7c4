// JPEG bytes from anywhere into jpg2Png: a false answer, never a crash. The
// harness skips pictures above a few megapixels, whose memory use is the
// picture's own and not a fault.
#include "QuietLog.h"
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_Utils.h"

namespace {

struct HeaderErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
};
void headerFail(j_common_ptr info) { longjmp(reinterpret_cast<HeaderErrors*>(info->err)->jump, 1); }
void headerQuiet(j_common_ptr, int) {}

bool smallEnough(const uint8_t* data, size_t size) {
    jpeg_decompress_struct decoder{};
    HeaderErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = headerFail;
    errors.manager.emit_message = headerQuiet;
    bool small = true;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
        if (jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK)
            small = static_cast<uint64_t>(decoder.image_width) * decoder.image_height <= 4u << 20;
    }
    jpeg_destroy_decompress(&decoder);
    return small;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (setMobileLogLevel(0, ""), true);
    (void)quiet;
    if (!smallEnough(data, size))
        return 0;
    std::vector<unsigned char> jpeg(data, data + size);
    int needed = 0;
    if (KQSDK_Utils::jpg2Png(jpeg.data(), static_cast<unsigned>(jpeg.size()), nullptr, needed) || needed <= 0)
        return 0;
    std::vector<unsigned char> png(static_cast<size_t>(needed));
    int room = needed;
    KQSDK_Utils::jpg2Png(jpeg.data(), static_cast<unsigned>(jpeg.size()), png.data(), room);
    return 0;
}
