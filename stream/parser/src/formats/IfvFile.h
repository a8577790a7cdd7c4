#pragma once
// IFV recorder files: four header objects (file, video and audio
// properties, extension), then data segments each holding an index table
// of its frames. Live IFV streams are raw H.264.

#include "../FileParseBase.h"
#include "../SPSync.h"
#include "../es/ESParser.h"
#include "../es/RawH264Stream.h"

#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

// The identifiers that begin IFV's objects.
extern const unsigned char kIfvHeaderId[16];
extern const unsigned char kIfvVideoId[16];
extern const unsigned char kIfvAudioId[16];
extern const unsigned char kIfvExtensionId[16];
extern const unsigned char kIfvSegmentId[16];

struct IfvIndexItem {
    unsigned char bytes[28];
};

class CIfvFile : public CFileParseBase {
public:
    CIfvFile() : CFileParseBase(nullptr) {}
    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>&, IIndexCallBack*, long long, long long) override { return 0; }
    int GetProcess(int* percent) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    // Pictures read during the scan are typed (rate, size) from their data.
    bool EntriesNeedFrameData() const override { return true; }

    static int GetVideoEncodeType(const unsigned char* fourcc);
    static int GetAudioEncodeType(const unsigned char* fourcc);

private:
    int ParseHeader();
    int ParseDataSegment();
    int CallBackFrame(const IfvIndexItem& item);
    int GetFramePointer(FILE_INDEX_INFO& info, bool read, CLinkedBuffer& buffer);
    bool ReadObject(unsigned char* out, uint32_t length, const unsigned char* identifier);
    void UpdateProgress();

    CSPSmartPtr<IFileManipulate> m_reader;
    CSPSmartPtr<IFileManipulate> m_ownFile;
    CSPMutex m_lock;
    IIndexCallBack* m_callback = nullptr;
    uint64_t m_fileSize = 0;
    uint64_t m_offset = 0;
    int m_videoEncode = 0;
    int m_audioEncode = 0;
    int m_lastRate = 0;
    uint32_t m_videoCounter = 1;
    uint32_t m_audioCounter = 1;
    SP_FILE_INFO m_info{};
    std::unique_ptr<CESParser> m_es;
    bool m_readData = true;
    CLinkedBuffer m_passBuffer;
    CLinkedBuffer m_fetchBuffer;
    unsigned char m_header[68] = {};
    unsigned char m_video[56] = {};
    unsigned char m_audio[48] = {};
    unsigned char m_extension[28] = {};
};

class CIfvStream : public IStreamAnalzyer {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override { return m_raw.ParseData(window, callback); }
    int GetType() override { return 140; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override { return m_raw.FlushBuffer(window, callback); }

private:
    CRawH264Stream m_raw;
};

} // namespace StreamParser
} // namespace Velkor
