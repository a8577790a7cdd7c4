#pragma once
// One interface for converting a track: frames in and packets out (the
// stream encoder), or packets in and frames out (the RTP and TS stream
// decoders). CStreamParser::Create picks the implementation from the source
// and destination stream types. Parsers are used by one thread at a time.

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/Frame2Rtp.h"
#include "StreamRuv/MediaFrame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamRuv {

enum StreamType {
    StreamType_RTP = 1,
    StreamType_TS = 2,
    StreamType_PS = 3,
    StreamType_Private = 4,
    StreamType_Raw_Frame = 5,
    StreamType_Private_Frame = 6,
    StreamType_Frame_Auto = 7,
    StreamType_Ts_Over_Rtp = 8,
};

// Name of a stream type as logged ("Unknown" for other values).
const char* streamTypeName(int type);

struct TFrameConfig {
    int32_t enc_type = 0;
    uint8_t pt = 0;
    uint8_t channel = 0;
    uint8_t qx_type = 0;
    uint8_t reserved0 = 0;
    union {
        uint8_t frame_rate;       // video: default frame rate
        uint8_t audio_total_num;  // audio: number of audio channels
    };
    uint8_t audio_channel = 0;
    uint8_t audio[2] = {0, 0};    // audio pair 0: tone, sample-rate index
    union {
        uint32_t clock;             // video: RTP clock (0 keeps 90000)
        uint8_t audio_more[2][2];   // audio: pairs 1 and 2
    };
    unsigned char* sps = nullptr;   // H.264 SPS, or the MPEG-4 configuration
    uint16_t sps_len = 0;
    unsigned char* pps = nullptr;
    uint16_t pps_len = 0;
    uint8_t reserved1[6] = {0};
    uint8_t drop_on_loss = 0;
    int32_t optimizing_flag = 0;

    TFrameConfig() : frame_rate(0), clock(0) {}
    // Audio pair n (0 to 2), or null.
    uint8_t* audioPair(int n) { return n == 0 ? audio : n <= 2 ? audio_more[n - 1] : nullptr; }
};

struct TTsSendParam {
    int32_t video_type = -1;
    int32_t audio_type = -1;
    int32_t packs = 7;
};

struct TPsSendParam {
    int32_t video_type = -1;
    int32_t audio_type = -1;
    int32_t max_pes = 8000;
    int32_t bit_rate = 0;
};

struct TSendHeadParam {
    int32_t head_enable = 0;
    uint8_t magic = '$';
    uint8_t channel = 0;
    uint8_t pack_all = 0;
    uint8_t reserved = 0;
    uint32_t pack_size = 0;
};

struct TStreamStatis {
    float bit_rate = 0;
    float frame_rate = 0;
    uint32_t ssrc = 0;
    uint32_t lost = 0;
    uint32_t lost_total = 0;
    uint16_t last_seq = 0;
};

// Keeps the list of live objects of T for the debug console.
template <class T>
class CObjectCount {
public:
    CObjectCount()
    {
        Infra::CGuard guard(lock());
        live().push_back(this);
    }
    virtual ~CObjectCount()
    {
        Infra::CGuard guard(lock());
        auto at = std::find(live().begin(), live().end(), this);
        if (at != live().end())
            live().erase(at);
    }
    CObjectCount(const CObjectCount&) = delete;
    CObjectCount& operator=(const CObjectCount&) = delete;

    virtual void run_self(T* other) = 0;

    static size_t liveCount()
    {
        Infra::CGuard guard(lock());
        return live().size();
    }

private:
    // Never destroyed: the reactor's threads may end objects while the
    // process exits.
    static Infra::CMutex& lock()
    {
        static Infra::CMutex* mutex = new Infra::CMutex;
        return *mutex;
    }
    // The base part of each live object: the object itself is not yet, or no
    // longer, a T while it is added or removed.
    static std::vector<CObjectCount*>& live()
    {
        static std::vector<CObjectCount*>* objects = new std::vector<CObjectCount*>;
        return *objects;
    }
};

class CStreamParser : public CObjectCount<CStreamParser> {
public:
    enum Result {
        resultReady = 1000,
        resultMore = 0,
        resultNoConverter = 2,
        resultEmpty = 3,
        resultFailed = 4,
        resultNotTaken = 5,
    };

    static Memory::TSharedPtr<CStreamParser> Create(int src, int dst);
    static CStreamParser* New(int src, int dst);

    CStreamParser(int src, int dst) : src_type(src), dst_type(dst) {}
    ~CStreamParser() override = default;

    void run_self(CStreamParser* other) override;
    virtual int Input(CMediaFrame& frame);
    virtual CMediaFrame Output();
    virtual void Clean() {}
    virtual int SetParam(TSendHeadParam& param);
    virtual int SetParam(TRtpSendParam& param);
    virtual int GetParam(TRtpSendParam& param);
    virtual int SetParam(TTsSendParam& param);
    virtual int SetParam(TPsSendParam& param);
    virtual int SetParam(TFrameConfig& param);
    virtual int GetStatis(TStreamStatis& statis);
    virtual void PrintInfo();

protected:
    int src_type;
    int dst_type;
};

} // namespace StreamRuv
} // namespace Velkor
