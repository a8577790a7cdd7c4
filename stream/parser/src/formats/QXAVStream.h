#pragma once
// Stream parser of the maker's QXAV frames (and, through CZLAVStream, of the
// ZIRU variant): a 24-byte checked header, extension heads, the body and an
// 8-byte trailer repeating the frame length.

#include "../SPAes.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CQXAVStream : public CStreamParseBase {
public:
    CQXAVStream();
    ~CQXAVStream() override;

    using CStreamParseBase::ParseData;
    int GetType() override { return m_variant.streamType; }
    int SetExtInfo(unsigned int kind, unsigned char* key, int length) override;
    // Delivers a complete last frame that the pass keeps back while waiting
    // for more bytes.
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;

    // Re-describes a frame whose data pointer and length are already set
    // (a frame read back from a file).
    int ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame);
    // Deciphers the enciphered range of the frame's body in place; the
    // frame's bytes must be the caller's own copy.
    int ParseAESData(SP_FRAME_INFO& frame);
    // For a frame read back from a file into the caller's own copy: points
    // the signature and B0/B1 data at fresh copies and deciphers the body's
    // enciphered range as the stream pass did. Other fields stay as indexed.
    int RestoreReadBack(SP_FRAME_INFO& frame);

    static bool CheckStdFrameHead(const unsigned char* header);

    static const int kHeaderSize = 24;
    static const int kTrailerSize = 8;
    static const uint32_t kMaxFrameLength = 0x1400000;

protected:
    struct Variant {
        uint32_t headMagic;     // "QXAV" as a 32-bit big-endian window value
        uint32_t tailMagic;     // "qxav"
        int streamType;
        bool checkTrailerInBuild;
        bool stripPrefixes;
        int maxDataSubByte;     // highest sub byte of the data sub-type table
        bool interpretA0AndB4;
        bool fullBitRateTable;
        bool lossNoticeWithExt;
    };
    explicit CQXAVStream(const Variant& variant);

    bool CheckFrameID(int window) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    bool IsBorderID(int window) override;
    bool GetActualFrameLength(CLogicData*, int, SP_FRAME_INFO&) override { return true; }
    void DoInit() override;

private:
    struct HeadFlags {
        bool has88 = false;
        bool has89 = false;
        bool has94 = false;
        bool has95 = false;
        unsigned char head88[8] = {};
    };

    static void FrameTypeFromHeader(const unsigned char* header, int maxDataSubByte, SP_FRAME_INFO& frame);
    void WalkHeads(const unsigned char* frameStart, int extLength, SP_FRAME_INFO& frame);
    void ApplyHead(const unsigned char* head, int headLength, int headOffset, SP_FRAME_INFO& frame);
    void InheritFromKeyFrame(SP_FRAME_INFO& frame);
    void StripPrefix(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext);
    bool CopyFrameForDeciphering(SP_FRAME_INFO& frame);
    void CheckLoss(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext);

    Variant m_variant;
    uint32_t m_lastId = 0;
    bool m_videoSeqSeen = false;
    uint32_t m_lastVideoSeq = 0;
    bool m_haveKeyFrame = false;
    SP_FRAME_INFO m_keyFrame;
    HeadFlags m_heads;
    CSPAes m_aes;
    bool m_flushing = false;
    // Copies made during one parse pass (deciphered frames, signature and
    // B0/B1 data); they stay valid until the next pass, as frames do.
    CLinkedBuffer m_passCopies;
};

class CZLAVStream : public CQXAVStream {
public:
    CZLAVStream();
};

} // namespace StreamParser
} // namespace Velkor
