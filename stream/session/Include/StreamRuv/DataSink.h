#pragma once
// The receiving end of a media session: packets received on a track are put
// in, converted into every packet type a consumer attached for (one
// transformat per destination type) and handed to the consumers. Also counts
// lost RTP packets per track for the session's receiver reports.

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "StreamRuv/Transformat.h"
#include "StreamRuv/TransformatParameter.h"

#include <list>
#include <map>

namespace Velkor {
namespace StreamRuv {

class CDataSink {
public:
    typedef Infra::TFunction2<ITransformat*, int, int> TransformatProc;
    typedef Infra::TFunction2<void, int, CMediaFrame&> FrameProc;

    struct TransformatProcInfo {
        ITransformat* transformat = nullptr;  // owned; null passes frames unchanged
        FrameProc proc;
    };

    static CDataSink* create();
    void destroy();

    int init(int srcPacketType, const TransformatParameter& description, TransformatProc procedure,
             bool receiverReport);
    int attach(int dstPacketType, FrameProc procedure);
    int detach(int dstPacketType);
    int putPacket(int mediaIndex, CMediaFrame& frame);
    int getTrackInfo(int mediaIndex, TrackInfo& record);
    int setConfig(int type, void* value, int len);
    int setMediaAdapter(MediaAdapterPtr adapter);

private:
    CDataSink();
    ~CDataSink();
    CDataSink(const CDataSink&) = delete;
    CDataSink& operator=(const CDataSink&) = delete;

    int getTransformat(int src, int dst, ITransformat*& out);
    void countLoss(int mediaIndex, const CMediaFrame& frame);
    void countSequence(TrackInfo& track, uint16_t seq);

    int m_src_packet_type = 0;
    TransformatParameter m_description;
    Infra::CMutex m_mutex;
    TransformatProc m_transformat_proc;
    bool m_receiver_report = false;
    bool m_initialised = false;
    int m_sum_verify = 0;
    std::list<std::pair<int, FrameProc>> m_pending;
    std::map<int, TransformatProcInfo> m_procs;
    TrackInfo m_statis[8];
    MediaAdapterPtr m_adapter;
};

} // namespace StreamRuv
} // namespace Velkor
