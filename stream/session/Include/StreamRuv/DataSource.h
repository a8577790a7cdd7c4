#pragma once
// Data sources: the sending end of media sessions. A data source owns one
// stream source and converts what it delivers, through transformat channels,
// into the packet types the sessions asked for. Live sources are shared by
// stream id through the process-wide data source manager, which counts their
// users and destroys a source only after its last user released it.

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"
#include "Infra/Signal.h"
#include "StreamRuv/MediaSessionRecords.h"
#include "StreamRuv/StreamSource.h"
#include "StreamRuv/Transformat.h"

#include <cstdint>
#include <map>
#include <string>

namespace Velkor {
namespace DudEzevorovu {
class CMediaStreamSender;
}
namespace StreamRuv {

class CDataSource {
public:
    typedef Infra::TFunction2<void, int, TransformatParameter&> EventProc;
    typedef Infra::TFunction2<void, int, CMediaFrame&> SendProc;
    enum { kMaxEventProcs = 2048 };

    // 0 live, 1 on demand, 2 on demand (test variant); null for other types.
    static CDataSource* create(int type, const char* id);

    virtual ~CDataSource();

    virtual int registerEventProc(const EventProc& proc);
    virtual int unRegisterEventProc(const EventProc& proc);
    virtual int init(const VodSourceCreateProc&) { return -1; }
    virtual int init(const LiveSourceCreateProc&) { return -1; }
    virtual int start(int dstPacketType, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) = 0;
    virtual int stop(int dstPacketType, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) = 0;
    virtual int getTrackInfo(TrackInfo& record, int index, int packetType) = 0;
    virtual int setTrackInfo(int) { return 0; }
    virtual int setPacketAttr(int, int, int, const TransformatCreateProc&, int) { return 0; }
    virtual int enableOneMedia(int index) = 0;
    virtual int disableOneMedia(int index) = 0;
    virtual int setPlayRange(uint64_t, uint64_t, float, bool) { return -1; }
    virtual int setPlayRange(const UtcTime&, const UtcTime&, float, bool) { return -1; }
    virtual int setPlayRange(int64_t, int64_t, float, bool) { return -1; }
    virtual int setPlayRange(int, int, float) { return -1; }
    virtual int getPlayRange(uint64_t&, uint64_t&, bool) { return -1; }
    virtual int getPlayRange(UtcTime&, UtcTime&) { return -1; }
    virtual int getPlayRange(int64_t&, int64_t&) { return -1; }
    virtual int pause() { return -1; }
    virtual int setMediaAdapter(MediaAdapterPtr) { return -1; }
    virtual int destroy() = 0;
    virtual int setFrameLevelForNaa(CMediaFrame& frame);
    virtual long AddRef() { return -1; }
    virtual long DelRef() { return -1; }
    virtual long GetRef() { return -1; }

    const std::string& getSourceID() const { return m_source_id; }
    // Passes the codes the sessions know on; any other becomes code 1.
    void handle_event(int event, TransformatParameter& param);
    ITransformat* get_transformat(int src, int dst);

protected:
    explicit CDataSource(const char* id);

    // The record's SSRC from what the stream source reports for the track:
    // kept when it reports none, 0 without a stream source.
    template <class Source>
    static void takeSsrc(Source* source, TrackInfo& record, int index)
    {
        if (source == nullptr) {
            record.ssrc = 0;
            return;
        }
        unsigned ssrc[8] = {0};
        int count = 8;
        source->getSSRC(ssrc, count);
        if (count > 0 && index >= 0 && index < count && index < 8)
            record.ssrc = ssrc[index];
    }

    std::string m_source_id;
    Infra::TSignal2<int, TransformatParameter&> m_event_signal;
    TransformatCreateProc m_transformat_proc;
    TransformatParameter m_description;
};

class CDataSourceManager {
public:
    static CDataSourceManager* instance();

    CDataSource* createDataSource(int dataSourceType, const char* dataSourceID);
    int releaseDataSource(int dataSourceType, CDataSource* source, int64_t userId);
    int destroyDataSource(int dataSourceType, CDataSource* source, int64_t userId);
    long GetDataSrcRef(const char* id);

private:
    CDataSourceManager();

    Infra::CMutex m_live_lock;
    Infra::CRecursiveMutex m_parked_lock;
    std::map<std::string, CDataSource*> m_live;
    std::multimap<int64_t, CDataSource*> m_parked;
};

// The priority level of a frame for network adaptation from its
// frame-information record: -11 audio, 1 key frames, 2 type 2, 3 + SVC layer
// for 'P', 7 for everything else.
int mediaInfoToLevel(const unsigned char* info);

} // namespace StreamRuv
} // namespace Velkor
