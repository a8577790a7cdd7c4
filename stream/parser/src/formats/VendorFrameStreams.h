#pragma once
// Other makers' streams whose frames each begin with a sync word and a
// fixed header. One base holds what they share (codec probe, numbering,
// key-frame carry-over, the border check); each format reads its header.

#include "../FileParseBase.h"
#include "../StreamParseBase.h"
#include "../es/ESParser.h"
#include "../es/FrameHelper.h"
#include "WindowBytes.h"

#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

class CVendorFrameStream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return m_type; }

protected:
    CVendorFrameStream(int type, int encodeMode) : m_encodeMode(encodeMode), m_type(type) {}

    // The four bytes after the frame, when present, must be a border word.
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    // Re-cuts a damaged frame at the next border word; with none in more
    // than the longest frame, the bytes held are given up as one record.
    bool GetActualFrameLength(CLogicData* data, int start, SP_FRAME_INFO& frame) override;

    // A video record: probes the codec on first use, numbers it and lets the
    // elementary-stream parser fill sub-type, size and rate.
    void ParseVideo(SP_FRAME_INFO& frame);
    void ChooseCodec(int encodeMode);
    // The key frame's values carried to the frames after it; rateFloor:
    // a key frame without a rate takes 25.
    void FillPFrameByKeyFrameInfo(SP_FRAME_INFO& frame, bool rateFloor = false)
    {
        fillPFrameByKeyFrameInfo(frame, rateFloor);
    }

    std::unique_ptr<CESParser> m_es;
    int m_encodeMode;

private:
    int m_type;
};

// Helpers for the header readers.
namespace VendorFrame {
using namespace WindowBytes;
} // namespace VendorFrame

class CHengYiStream : public CVendorFrameStream {
public:
    CHengYiStream() : CVendorFrameStream(129, 0) {}
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    bool PreParse(CLogicData* window);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x000001C7; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;

private:
    bool m_started = false;
    bool m_headerCut = false; // the stream header's bytes are not all in yet
    unsigned char m_header[19] = {};
};

class CHuangHeStream : public CVendorFrameStream {
public:
    CHuangHeStream() : CVendorFrameStream(130, 0) {}

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
};

class CLangChiStream : public CVendorFrameStream {
public:
    CLangChiStream() : CVendorFrameStream(131, 0) {}

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x000001B3; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
};

class CTdwyStream : public CVendorFrameStream {
public:
    CTdwyStream() : CVendorFrameStream(132, 0) {}

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;

private:
    int m_kind = 0; // 0 video, 1 audio, 2 other
};

class CDaliStream : public CVendorFrameStream {
public:
    CDaliStream() : CVendorFrameStream(133, 2) {}
    // Reads a "DALI" tag at start; false while its seven bytes are not all in.
    bool ParseHeader(CLogicData* window, int start);

protected:
    bool CheckFrameID(int value) override;
    // A stream tag may follow a frame as well as the next frame.
    bool IsBorderID(int value) override
    {
        return static_cast<uint32_t>(value) == 0x55AAAA55 || static_cast<uint32_t>(value) == 0x44414C49;
    }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void SetActualFrameLength(int start, int window, int position, SP_FRAME_INFO& frame) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    bool m_tag = false;
    std::unique_ptr<CESParser> m_mpeg4;
    std::unique_ptr<CESParser> m_h264;
};

class CLvffStream : public CVendorFrameStream {
public:
    CLvffStream() : CVendorFrameStream(134, 0) {}

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x30306463; } // "00dc"
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
};

class CMdvrxStream : public CVendorFrameStream {
public:
    CMdvrxStream() : CVendorFrameStream(137, 0) {}

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    int m_subType = 0;
};

class CPu8000Stream : public CVendorFrameStream {
public:
    CPu8000Stream() : CVendorFrameStream(138, 0) {}

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x01000000; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    // A damaged header is delivered as it is, never re-cut.
    bool GetActualFrameLength(CLogicData*, int, SP_FRAME_INFO&) override { return true; }
};

class CDvrStream : public CVendorFrameStream {
public:
    CDvrStream() : CVendorFrameStream(139, 0) {}

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void SetActualFrameLength(int start, int window, int position, SP_FRAME_INFO& frame) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override { CStreamParseBase::DoCallBack(frame, nullptr); }
};

class CZwsjStream : public CVendorFrameStream {
public:
    CZwsjStream() : CVendorFrameStream(142, 0) {}

protected:
    bool CheckFrameID(int value) override { return (static_cast<uint32_t>(value) >> 8) == 0x4A5653; } // "JVS"
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
};

class CSanliStream : public CVendorFrameStream {
public:
    CSanliStream() : CVendorFrameStream(143, 0) {}

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x000D5354; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
};

// The file readers of these formats index what their stream parser cuts.
template <class Stream>
class CVendorFile : public CFileParseBase {
public:
    CVendorFile() : CFileParseBase(new Stream()) {}
};
using CHengYiFile = CVendorFile<CHengYiStream>;
using CHuangHeFile = CVendorFile<CHuangHeStream>;
using CLangChiFile = CVendorFile<CLangChiStream>;
using CTdwyFile = CVendorFile<CTdwyStream>;
using CDaliFile = CVendorFile<CDaliStream>;
using CLvffFile = CVendorFile<CLvffStream>;
using CMdvrxFile = CVendorFile<CMdvrxStream>;
using CPu8000File = CVendorFile<CPu8000Stream>;
using CDvrFile = CVendorFile<CDvrStream>;
using CZwsjFile = CVendorFile<CZwsjStream>;
using CSanliFile = CVendorFile<CSanliStream>;

} // namespace StreamParser
} // namespace Velkor
