/*
 * Reads recordings with two parsers: the base class scans with one, and the other finishes frames
 * fetched by index. SetExtInfo hands a key to both and returns the scan parser's result, while
 * SetReadBackKey reaches the read-back parser alone.
 */
#include "QXAVFile.h"

#include "../SPErrors.h"

namespace Velkor {
namespace StreamParser {

CQXAVFile::CQXAVFile() : CQXAVFile(new CQXAVStream(), new CQXAVStream()) {}

CQXAVFile::CQXAVFile(CQXAVStream* scanParser, CQXAVStream* readBackParser)
    : CFileParseBase(scanParser), m_readBackParser(readBackParser)
{
}

CZLAVFile::CZLAVFile() : CQXAVFile(new CZLAVStream(), new CZLAVStream()) {}

int CQXAVFile::SetExtInfo(unsigned int kind, unsigned char* data, int length)
{
    m_readBackParser->SetExtInfo(kind, data, length);
    return StreamParser()->SetExtInfo(kind, data, length);
}

int CQXAVFile::SetReadBackKey(unsigned int kind, unsigned char* data, int length)
{
    return m_readBackParser->SetExtInfo(kind, data, length);
}

int CQXAVFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    const int rc = CFileParseBase::GetFrameByIndex(index, frame, ext);
    if (rc != SP_OK)
        return rc;
    // The result is not passed on, so a frame the parser refuses is still returned.
    m_readBackParser->RestoreReadBack(*frame);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
