#pragma once
// File reader of ASF and WMV files: walks the data packets once, makes an
// audio entry of every audio payload and a video entry of every media
// object (its payloads gathered), and reads frames back from the payloads'
// places in the file. HIK and N264 cameras' frames carried in ASF are
// unwrapped by their own parsers.

#include "ASFObjects.h"

#include "../DynamicBuffer.h"
#include "../FileParseBase.h"
#include "../SPSync.h"
#include "../es/ESParser.h"

#include <map>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CHikPrivateStream;
class CHikPsStream;

class CASFFile : public CFileParseBase, public IIndexCallBack {
public:
    CASFFile();
    ~CASFFile() override;

    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>&, IIndexCallBack*, long long, long long) override { return 0; }
    int GetProcess(int* percent) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    // A picture read during the scan carries its codec data's length.
    bool EntriesNeedFrameData() const override { return true; }

    void OnASFPayloadInfo(ASF_PAYLOAD_INFO& payload);
    // The HIK program-stream parser reports the frame it found here.
    int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int OnFileInfo(SP_FILE_INFO*) override { return 0; }

private:
    int ParseHeader();
    int ParseDataObject();
    int CallBackVideoFrame();
    void CalcFrameRate(uint32_t presentationTime);
    void Report(SP_INDEX_INFO& index, SP_FRAME_INFO& frame, bool toCallback);
    // Reads a frame's bytes (payloads of a video frame) into out.
    bool ReadVideo(const std::vector<ASF_PAYLOAD_INFO>& payloads, std::vector<unsigned char>& out);
    bool ReadAt(int64_t offset, uint32_t length, std::vector<unsigned char>& out);
    void AudioInfo(SP_FRAME_INFO& frame) const;
    // Unwraps a camera format's frame by the payload kind; false when the
    // frame is not to be indexed.
    void Unwrap(SP_INDEX_INFO& index, SP_FRAME_INFO& frame, CLinkedBuffer& copies, bool fetch);

    CSPSmartPtr<IFileManipulate> m_file;
    CSPSmartPtr<IFileManipulate> m_frameFile;
    CSPMutex m_readLock;
    IIndexCallBack* m_callback = nullptr;
    int64_t m_fileSize = 0;
    int64_t m_position = 0;
    CAsfHeaderObject m_header;
    CAsfExProcess m_exProcess{m_header};
    std::unique_ptr<CESParser> m_es;
    bool m_firstPayloadSeen = false;
    bool m_readData = true;
    uint32_t m_audioCounter = 1;
    uint32_t m_videoCounter = 1;
    int m_frameRate = -1;
    uint32_t m_mediaObject = 0;
    int64_t m_framePresentation = -1;
    std::vector<ASF_PAYLOAD_INFO> m_gathering;
    std::map<uint32_t, std::vector<ASF_PAYLOAD_INFO>> m_payloads; // by video frame sequence
    std::unique_ptr<CHikPrivateStream> m_hik;
    std::unique_ptr<CHikPsStream> m_hikPs;
    CDynamicBuffer m_n264;
    SP_FRAME_INFO m_reported{};
    bool m_haveReported = false;
    int m_kind = 0; // 0 undecided, 9 plain, 144, 145, 147; -1 no HKH4 frames indexed
    uint32_t m_keyFrames = 0;
    uint32_t m_largestFrame = 0;
    CLinkedBuffer m_passCopies;
    CLinkedBuffer m_fetchCopies;
};

} // namespace StreamParser
} // namespace Velkor
