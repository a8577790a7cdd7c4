#pragma once
// File readers of ".kav" recordings (QXAV frames) and of ZIRU files.

#include "../FileParseBase.h"
#include "../SPSync.h"
#include "QXAVStream.h"

#include <memory>

namespace Velkor {
namespace StreamParser {

class CQXAVFile : public CFileParseBase {
public:
    CQXAVFile();
    int SetExtInfo(unsigned int kind, unsigned char* data, int length) override;
    int SetReadBackKey(unsigned int kind, unsigned char* data, int length) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

protected:
    CQXAVFile(CQXAVStream* scanParser, CQXAVStream* readBackParser);

private:
    // Frames are read back on the callers' threads while the scan may still
    // run, so reading back has a parser of its own.
    std::unique_ptr<CQXAVStream> m_readBackParser;
};

class CZLAVFile : public CQXAVFile {
public:
    CZLAVFile();
};

} // namespace StreamParser
} // namespace Velkor
