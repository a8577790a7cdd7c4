#pragma once
// File reader of FLV files: a whole-file scan steps from tag header to tag
// header, reading of each tag only what types and measures its frame (the
// stream parser's pass over every byte serves a slice of the file); a frame
// is read back by reading its whole tag again and rebuilding it the way the
// scan delivered it.

#include "../FileParseBase.h"
#include "../FileReadWindow.h"
#include "FlvStream.h"

namespace Velkor {
namespace StreamParser {

class CFLVFile : public CFileParseBase {
public:
    CFLVFile();
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

    // Bytes of a tag's body read with its header: enough for the units in
    // front of a picture's first slice.
    static const uint32_t kTagHead = 1024;

protected:
    bool StepThroughFile(const CSPSmartPtr<IFileManipulate>& file) override;

private:
    explicit CFLVFile(CFlvStream* stream);

    CFlvStream* m_flv;
    CDynamicBuffer m_frameBuffer;
    CDynamicBuffer m_readBuffer;
};

} // namespace StreamParser
} // namespace Velkor
