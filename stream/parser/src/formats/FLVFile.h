#pragma once
// File reader of FLV files: the base scans the file through the FLV stream
// parser; a frame is read back by reading its whole tag again and rebuilding
// it the way the scan delivered it.

#include "../FileParseBase.h"
#include "../FileReadWindow.h"
#include "FlvStream.h"

namespace Velkor {
namespace StreamParser {

class CFLVFile : public CFileParseBase {
public:
    CFLVFile();
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    explicit CFLVFile(CFlvStream* stream);

    CFlvStream* m_flv;
    CDynamicBuffer m_frameBuffer;
    CDynamicBuffer m_readBuffer;
};

} // namespace StreamParser
} // namespace Velkor
