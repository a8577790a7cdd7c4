#pragma once
// The per-format half of a conversion: parsed frames in, a container
// writer fed, the writer's chunks routed to a stream callback, a position
// callback or the converter's own file.

#include "StreamConvertor/AACEncode.h"
#include "StreamConvertor/PcmResample.h"
#include "StreamConvertor/SCBuffers.h"
#include "StreamConvertor/SCFile.h"

#include "StreamPackage/SGDefine.h"
#include "StreamParser/FrameInfo.h"

#include <memory>

namespace Velkor {
namespace StreamConvertor {

typedef void (*SCStreamCallback)(unsigned char* data, int length, void* user);
typedef void (*SCPositionCallback)(unsigned char* data, int length, long long position, long long positionMode,
                                   void* user);
typedef void (*SCExceptionCallback)(int code, void* user);

// The stream output of a conversion, handed over as a converter's context.
struct SCStreamRoute {
    SCStreamCallback callback;
    void* user;
};

// Results of StreamConv besides 0.
enum { SC_CODEC_REFUSED = 2, SC_WRITE_FAILED = 7 };

class IStreamConv {
public:
    virtual ~IStreamConv() {}
    // Converts one parsed frame; `buffer` and `length` are the manager's
    // buffer, which these converters leave empty (length 0).
    virtual int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) = 0;
    virtual int TypeID() = 0;
};

// What every converter shares: its writer, the routes of the writer's
// chunks, the writer frame record and the audio it converts to AAC.
class CStreamConvBase : public IStreamConv {
public:
    ~CStreamConvBase() override;
    int TypeID() override { return m_targetType; }
    // The context: null, a file path or an SCStreamRoute, by converter.
    virtual int CreateContxt(void* context, int value) = 0;
    int SetFileCallBack(SCPositionCallback callback, void* user);
    // The sound the AAC encoder still holds, the trailer, then the own file
    // is closed.
    virtual int EndInput();
    int GetBackup(SGOutputData* out);

    // Where a chunk goes, in the converter's order: the first route present takes it.
    enum Route { ROUTE_STREAM, ROUTE_POSITION, ROUTE_FILE, ROUTE_END };

protected:
    CStreamConvBase(int targetType, const Route* order);
    // The writer of `type`; false when the writer interface has none.
    bool CreateWriter(unsigned type);
    // The creation record of this converter's writers: its chunks come to Deliver.
    SGCreateParam WriterParam();
    void DestroyWriter();
    bool OpenOwnFile(const char* path);
    void TakeStreamRoute(const void* context);
    // A chunk that reached no route, or the own file's seek or write
    // failed (`ownFile`): 7, kept and answered by every later frame.
    virtual void WriteFailed(bool ownFile);

    // Type 1 or 2 frames as a writer record; false for other frame types.
    bool FillRecord(const SP_FRAME_INFO& frame, SGFrameInfo& record) const;
    int Feed(SGFrameInfo& record);
    // Audio to AAC, fed frame by ADTS frame with the source's rate, bits and
    // channels; `stamp` adds per-converter fields. -1 when the encoder fails.
    int FeedAsAac(const SP_FRAME_INFO& frame, int bitRate, void (*stamp)(CStreamConvBase&, SGFrameInfo&) = nullptr);
    // Audio as one-channel 16-bit PCM at `rate`, the input format fixed by
    // the first frame; frames that give no PCM are dropped (0).
    int FeedAsPcm(const SP_FRAME_INFO& frame, int rate, void (*stamp)(const SP_FRAME_INFO&, SGFrameInfo&) = nullptr);
    // 1 when a previous frame of the kind had a sequence number other than
    // 0 and this one is at least 2 further on; remembers the number.
    uint8_t FrameLost(const SP_FRAME_INFO& frame);

    int m_targetType;
    void* m_writer = nullptr;
    int m_error = 0;
    CSCFile m_file;
    SCStreamRoute m_stream = {nullptr, nullptr};
    SCPositionCallback m_position = nullptr;
    void* m_positionUser = nullptr;

private:
    static void OnWriterData(SGOutputData* out, void* user);
    void Deliver(const SGOutputData& out);
    typedef void (*AacStamp)(CStreamConvBase&, SGFrameInfo&);
    // The whole ADTS frames of the encoder's output, fed as frames of `format`.
    void FeedAdtsFrames(const unsigned char* out, int length, const SP_FRAME_INFO& format, AacStamp stamp);
    // Ends the AAC conversion: what the encoder holds is fed, and the next
    // frame to convert sets up a new one.
    void FlushAac();

    const Route* m_order;
    std::unique_ptr<CAACEncode> m_aac;
    CAutoBuffer m_aacOut;
    SP_FRAME_INFO m_aacFormat{};  // the last frame converted to AAC, without its bytes
    AacStamp m_aacStamp = nullptr;
    std::unique_ptr<CPcmResample> m_pcm;
    CAutoBuffer m_pcmOut;
    int32_t m_lastSeq[2] = {0, 0};
    bool m_seen[2] = {false, false};
};

} // namespace StreamConvertor
} // namespace Velkor
