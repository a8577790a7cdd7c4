// Configuration export blocks as the device sends them: totals, file
// indexes, device-named files and data lengths all from the device. Files
// land in a directory of the run's own; names that are not plain are refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "configex/DevConfigEx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    st_ExportCfgFile_Info record;
    snprintf(record.szSavedPath, sizeof record.szSavedPath, "%s", testsupport::ScratchFolder::path().c_str());
    int channel = 0;
    // Blocks of the input one after another; a short last one as it came.
    for (size_t at = 0; at < size; at += 1076) {
        const size_t piece = std::min<size_t>(1076, size - at);
        std::vector<unsigned char> block(data + at, data + at + piece);
        CDevConfigEx::ConfigExportCallBackFunc(&channel, block.data(), static_cast<unsigned int>(block.size()),
                                               nullptr, &record);
    }
    CDevConfigEx::ConfigExportCallBackFunc(&channel, nullptr, 0xFFFFFFFF, nullptr, &record);
    return 0;
}
