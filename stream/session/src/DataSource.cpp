/*
 * Creates live and on-demand stream sources, counts the users of live ones and relays source
 * events to registered receivers. A live source is shared by id: creating one takes a reference,
 * and the release that brings the count to zero moves it from the live table to a list parked
 * under the user's id. Destroying then ends that user's parked sources, so release has to come
 * before destroy. On-demand sources are made anew for each request and ended directly by destroy.
 * The two tables have separate locks, taken one after the other and not nested.
 */
#include "StreamRuv/DataSource.h"

#include "LiveDataSource.h"
#include "VodDataSource.h"
#include "StreamRuv/PrintLog.h"

#include <vector>

namespace Velkor {
namespace StreamRuv {

// Maps a frame's info block to a level: 1 for key types, 2 for type 2, 3 to 10 for 'P' by layer,
// -11 for audio and 7 for the rest. The block must hold MediaFrameInfo::size bytes, which
// setFrameLevelForNaa checks before calling.
int mediaInfoToLevel(const unsigned char* info)
{
    using Stream::MediaFrameInfo;
    if (info[MediaFrameInfo::kind] == 'A')
        return -11;
    if (info[MediaFrameInfo::kind] != 'V')
        return 7;
    const int type = info[MediaFrameInfo::videoType];
    if (type == 'I' || type == 'J' || type == 1)
        return 1;
    if (type == 2)
        return 2;
    if (type == 'P') {
        // Layer 0 gives level 3 and layer 7 gives level 10; from layer 8 on the level stays at 10
        // and a warning is logged.
        const int svc = info[MediaFrameInfo::svcLayer];
        if (svc < 8)
            return svc + 3;
        SRLOG(SRLOG_WARN, "Over-flowing level, type:%c, vtype:%c, svc:%d\n", info[MediaFrameInfo::kind], type, svc);
        return 10;
    }
    return 7;
}

CDataSource* CDataSource::create(int type, const char* id)
{
    if (type == 0)
        return new CLiveDataSource(id);
    // Type 2 is the test variant of the on-demand source: the same class.
    if (type == 1 || type == 2)
        return new CVodDataSource(id);
    SRLOG(SRLOG_ERR, "invalid data source type:%d.\n", type);
    return nullptr;
}

CDataSource::CDataSource(const char* id) : m_source_id(id != nullptr ? id : ""), m_event_signal(kMaxEventProcs)
{
    SRLOG_OBJ(SRLOG_DEBUG, "create CDataSource \n");
}

CDataSource::~CDataSource() { SRLOG_OBJ(SRLOG_INFO, "destroy CDataSource \n"); }

int CDataSource::registerEventProc(const EventProc& proc)
{
    const int r = m_event_signal.attach(proc);
    if (r >= 0)
        return 0;
    // Registering twice counts as success, so callers may repeat the call; detaching an unknown
    // receiver is treated the same way.
    if (r == Infra::TSignal2<int, TransformatParameter&>::errorExist) {
        SRLOG_OBJ(SRLOG_INFO, "this event proc already exist!\n");
        return 0;
    }
    SRLOG_OBJ(SRLOG_ERR, "attach failed.ret:%d\n", r);
    return -1;
}

int CDataSource::unRegisterEventProc(const EventProc& proc)
{
    const int r = m_event_signal.detach(proc, true);
    if (r >= 0)
        return 0;
    if (r == Infra::TSignal2<int, TransformatParameter&>::errorNoFound) {
        SRLOG_OBJ(SRLOG_INFO, "this event proc not found!\n");
        return 0;
    }
    SRLOG_OBJ(SRLOG_ERR, "detach failed.ret:%d\n", r);
    return -1;
}

// Passes the listed codes on to the receivers unchanged. Every other code, 1 and negative values
// included, reaches them as event 1 with an empty parameter, so the original code shows only in
// the log.
void CDataSource::handle_event(int event, TransformatParameter& param)
{
    static const unsigned kPassed = 0x1591D;  // codes 0, 2, 3, 4, 8, 11, 12, 14 and 16
    // The range test comes first because shifting by a negative count or past the word's width is
    // undefined. For event 4, 0x1591D >> 4 is 0x1591, whose lowest bit is set.
    if (event >= 0 && event <= 16 && (kPassed >> event) & 1) {
        m_event_signal(event, param);
        return;
    }
    SRLOG_OBJ(SRLOG_ERR, "stream source init failed eventType:%d!\n", event);
    TransformatParameter empty;
    m_event_signal(1, empty);
}

// Built-in converters serve only pairs where both types are in the inner set. A pair such as 2 to
// 4 goes to the user's callback, and without a callback the result is null.
ITransformat* CDataSource::get_transformat(int src, int dst)
{
    auto inner = [](int type) { return type == 0 || type == 2 || type == 3 || type == 5 || type == 7; };
    if (!inner(src) || !inner(dst)) {
        SRLOG_OBJ(SRLOG_INFO, "create user provide transformat. \n");
        return m_transformat_proc.empty() ? nullptr : m_transformat_proc(src, dst);
    }
    SRLOG_OBJ(SRLOG_DEBUG, "create inner support transformat. \n");
    return createInnerTransformat(src, dst);
}

int CDataSource::setFrameLevelForNaa(CMediaFrame& frame)
{
    if (!frame.valid()) {
        SRLOG_OBJ(SRLOG_ERR, "frame invalid\n");
        return -1;
    }
    const Stream::CMediaFrame packet = frame.getPacket();
    // mediaInfoToLevel reads at fixed offsets and is given no length, so a short info block must
    // be turned away here.
    if (!packet.valid() || packet.getExtraSize() < Stream::MediaFrameInfo::size) {
        SRLOG_OBJ(SRLOG_ERR, "get frame info failed\n");
        return -1;
    }
    frame.setLevel(mediaInfoToLevel(packet.getExtraData()));
    return 0;
}

CDataSourceManager* CDataSourceManager::instance()
{
    // Never destroyed: sessions on the reactor's threads may still release
    // their sources while the process exits.
    static CDataSourceManager* manager = new CDataSourceManager;
    return manager;
}

CDataSourceManager::CDataSourceManager() { SRLOG(SRLOG_INFO, "create CDataSourceManager\n"); }

CDataSource* CDataSourceManager::createDataSource(int type, const char* id)
{
    if (id == nullptr) {
        SRLOG(SRLOG_ERR, "createDataSource invalid parameter,NULL dataSourceID\n");
        return nullptr;
    }
    if (type == 1 || type == 2) {
        if (type == 1)
            SRLOG(SRLOG_INFO, "create vod data src:%s\n", id);
        return CDataSource::create(type, id);
    }
    if (type != 0) {
        SRLOG(SRLOG_ERR, "invalid parameter, dataSourceType=%d.\n", type);
        return nullptr;
    }
    // The lock covers lookup, creation and AddRef together. Otherwise two callers with the same id
    // could each build a source, or a release could remove the entry before the new reference is
    // counted.
    Infra::CGuard guard(m_live_lock);
    auto at = m_live.find(id);
    if (at == m_live.end()) {
        SRLOG(SRLOG_DEBUG, "create live data src:%s \n", id);
        CDataSource* source = CDataSource::create(0, id);
        if (source == nullptr) {
            SRLOG(SRLOG_ERR, "CDataSource::create failed. \n");
            return nullptr;
        }
        at = m_live.emplace(id, source).first;
    }
    const long count = at->second->AddRef();
    SRLOG(SRLOG_INFO, "find live data src:%s, %p, refcnt=%ld \n", id, static_cast<void*>(at->second), count);
    return at->second;
}

int CDataSourceManager::releaseDataSource(int type, CDataSource* source, int64_t userId)
{
    if (source == nullptr) {
        SRLOG(SRLOG_ERR, "releaseDataSource invalid parameter,NULL dataSource\n");
        return -1;
    }
    // Only live sources are counted; an on-demand one stays as it is until destroyDataSource.
    if (type != 0)
        return 0;
    bool removed = false;
    {
        Infra::CGuard guard(m_live_lock);
        auto at = m_live.find(source->getSourceID());
        // The pointer is compared too: once a source is parked, its id may already belong to a
        // newer live source, whose count must not drop.
        if (at == m_live.end() || at->second != source) {
            SRLOG(SRLOG_ERR, "can't find live data src:%s.\n", source->getSourceID().c_str());
            return -1;
        }
        const long count = source->DelRef();
        if (count < 0) {
            SRLOG(SRLOG_ERR, "invalid refCount:%d \n", int(count));
            return -1;
        }
        if (count == 0) {
            m_live.erase(at);
            removed = true;
        }
        SRLOG(SRLOG_INFO, "release live data src:%s, %p, refcnt=%d\n", source->getSourceID().c_str(),
              static_cast<void*>(source), int(count));
    }
    if (removed) {
        // Every released source is parked, even when the user parked one
        // before: none is left without an owner.
        Infra::CRecursiveGuard guard(m_parked_lock);
        SRLOG(SRLOG_INFO, "add to map, invalid live data src:%p, usrID:0x%x \n", static_cast<void*>(source),
              unsigned(userId));
        m_parked.emplace(userId, source);
    }
    return 0;
}

// For live sources the pointer is only checked for null; what gets ended is everything parked
// under userId. The result is 0 even if some of them were not ready.
int CDataSourceManager::destroyDataSource(int type, CDataSource* source, int64_t userId)
{
    if (source == nullptr) {
        SRLOG(SRLOG_WARN, "destroyDataSource invalid parameter,NULL dataSource\n");
        return -1;
    }
    if (type == 1 || type == 2) {
        SRLOG(SRLOG_INFO, "destroy vod data src:%s\n", source->getSourceID().c_str());
        source->destroy();
        return 0;
    }
    if (type != 0) {
        SRLOG(SRLOG_ERR, "invalid parameter, dataSourceType=%d.\n", type);
        return -1;
    }
    // The user's parked sources are taken out and ended outside the lock: a
    // source's end waits for an event under way, whose receivers may release
    // sources themselves. Those not ready to go are parked again.
    std::vector<CDataSource*> parked;
    {
        Infra::CRecursiveGuard guard(m_parked_lock);
        auto range = m_parked.equal_range(userId);
        for (auto at = range.first; at != range.second; ++at)
            parked.push_back(at->second);
        m_parked.erase(range.first, range.second);
    }
    std::vector<CDataSource*> kept;
    for (CDataSource* source : parked) {
        if (source->destroy() == 0)
            SRLOG(SRLOG_INFO, "destroy live data src:%p \n", static_cast<void*>(source));
        else
            kept.push_back(source);
    }
    if (!kept.empty()) {
        Infra::CRecursiveGuard guard(m_parked_lock);
        for (CDataSource* source : kept)
            m_parked.emplace(userId, source);
    }
    return 0;
}

// Gives -1 for a null id or one with no live entry; parked and on-demand sources are not looked
// up.
long CDataSourceManager::GetDataSrcRef(const char* id)
{
    if (id == nullptr)
        return -1;
    Infra::CGuard guard(m_live_lock);
    auto at = m_live.find(id);
    return at == m_live.end() ? -1 : at->second->GetRef();
}

} // namespace StreamRuv
} // namespace Velkor
