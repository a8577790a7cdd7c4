// The picture watermark check on a file of any content.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ScratchFolder.h"
#include "media/RealPlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = testsupport::scratchPath("watermark_input");
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return 0;
    fwrite(data, 1, size, file);
    fclose(file);
    int verdict = -1;
    CRealPlay::WatermarkVerifyForPicture(path.c_str(), &verdict);
    return 0;
}
