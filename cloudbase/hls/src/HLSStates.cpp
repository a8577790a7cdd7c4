// The eleven states of the HLS work. Each operation is one step on the
// runner thread; waits end as soon as the task ends or a state is requested.
#include "HLSStates.h"

#include "Infra/UrlMask.h"
#include "KQHLS/HlsLog.h"

namespace Velkor {
namespace KQHLS {

void IState::enter(CHLSWork*) { HLS_LOG(HLS_LOG_INFO, "enter state[%d]\n", m_state); }

void IState::exit() { HLS_LOG(HLS_LOG_INFO, "leave state[%d]\n", m_state); }

bool InitState::operation(CHLSWork* work) { return work->internalChangeState(STATE_INDEX); }

bool IndexState::operation(CHLSWork* work) {
    work->m_indexStart = work->nowMs();
    work->m_taskDone = false;
    work->m_taskFailed = false;
    work->m_error.clear();
    work->m_index.clear();
    return work->internalChangeState(work->startTask(TASK_INDEX) ? STATE_INDEXING : STATE_ERROR);
}

bool IndexingState::operation(CHLSWork* work) {
    if (work->awaitTask() != CHLSWork::TaskEnd::Done)
        return true;
    CM3uParser::IndexErrorNum err = CM3uParser::INDEX_NO_DATA;
    bool parsed;
    {
        Infra::CRecursiveGuard guard(work->m_lock);
        parsed = work->m_parser.AddIndex(work->m_index.c_str(), work->m_para.m_startTime, err);
    }
    if (!parsed && err != CM3uParser::INDEX_NOT_REFRESHED) {
        HLS_LOG(HLS_LOG_ERROR, "Add Index error [%s]\r\n", work->m_index.c_str());
        work->sendMsgToUser(HLS_DOWNLOAD_FAILED);
        return work->internalChangeState(STATE_ERROR);
    }
    const int target = work->m_parser.getTargetDuration();
    if (target / 2 > CHLSWork::kMaxReloadSeconds && target != work->m_warnedTarget) {
        HLS_LOG(HLS_LOG_WARN, "target duration %d s: the list is fetched again every %d s\r\n", target,
                CHLSWork::kMaxReloadSeconds);
        work->m_warnedTarget = target;
    }
    // A changed live list that lists no slice not yet handed out brings as
    // little as an unchanged one.
    if (parsed && (work->m_parser.hasNextSlice() || work->m_parser.isEnd())) {
        work->tryCount = 0;
        return work->internalChangeState(work->m_seekTime > 0 || work->m_skipSlices != 0 ? STATE_SEEK : STATE_SLICE);
    }
    // The list is fetched again a whole reload interval from now.
    const long long wait = work->reloadIntervalMs();
    if (work->tryCount == 0)
        work->m_idleSince = work->m_indexStart;
    if (++work->tryCount <= CHLSWork::kMaxIdleFetches) {
        HLS_LOG(HLS_LOG_INFO, "m3u8 file brought no new slice (%d in a row), fetched again\r\n", work->tryCount);
        work->internalChangeState(STATE_INDEX);
        work->waitUnlessRequested(wait);
        return true;
    }
    HLS_LOG(HLS_LOG_ERROR, "m3u8 file brought no new slice in %d fetches over %lld ms, error\r\n", work->tryCount,
            work->nowMs() - work->m_idleSince);
    work->sendMsgToUser(HLS_DOWNLOAD_FAILED);
    return work->internalChangeState(STATE_ERROR);
}

void SliceState::enter(CHLSWork* work) {
    IState::enter(work);
    work->sendMsgToUser(HLS_DOWNLOAD_BEGIN);
}

bool SliceState::operation(CHLSWork* work) {
    work->m_taskDone = false;
    work->m_taskFailed = false;
    work->m_error.clear();
    return work->internalChangeState(work->startTask(TASK_SLICE) ? STATE_SLICEING : STATE_ERROR);
}

bool SliceingState::operation(CHLSWork* work) {
    if (work->awaitTask() != CHLSWork::TaskEnd::Done)
        return true;
    if (work->m_parser.isEnd())
        return work->internalChangeState(STATE_DONE);
    // A live list is fetched again a reload interval after the previous
    // fetch began, or at once when the slices took longer.
    const long long wait = work->m_indexStart + work->reloadIntervalMs() - work->nowMs();
    if (wait > 0)
        work->waitUnlessRequested(wait);
    return work->internalChangeState(STATE_INDEX);
}

void DoneState::enter(CHLSWork* work) {
    IState::enter(work);
    work->sendMsgToUser(HLS_DOWNLOAD_END);
}

bool DoneState::operation(CHLSWork* work) {
    work->waitForRequest();
    return true;
}

bool SeekState::operation(CHLSWork* work) {
    HLS_LOG(HLS_LOG_INFO, "SeekState m_tid[%lu]\n", work->getThreadID());
    work->join();
    work->m_seekSlices.clear();
    work->m_seekKeyPoints.clear();
    if (work->m_skipSlices != 0) {
        HLS_LOG(HLS_LOG_INFO, "seek to slice[%d]\r\n", work->m_skipSlices);
        while (work->m_skipSlices != 0) {
            --work->m_skipSlices;
            CM3uParser::Slice slice;
            if (!work->m_parser.NextSlice(slice)) {
                work->m_skipSlices = 0;
                HLS_LOG(HLS_LOG_ERROR, "SeekSlice ERROR\r\n");
                work->sendMsgToUser(HLS_SEEK_FAILED);
                return work->internalChangeState(STATE_ERROR);
            }
            HLS_LOG(HLS_LOG_INFO, "Ignore this slice[%s]\r\n", Infra::maskedUrl(slice.url).c_str());
        }
        work->sendMsgToUser(HLS_SEEK_SUCCESS);
        return work->internalChangeState(STATE_SLICE);
    }
    if (work->m_parser.SeekSlice(work->m_seekTime, work->m_seekSlices, work->m_seekKeyPoints)) {
        HLS_LOG(HLS_LOG_INFO, "size[%d]\n", static_cast<int>(work->m_seekSlices.size()));
        work->sendMsgToUser(HLS_SEEK_SUCCESS);
        return work->internalChangeState(STATE_SLICE);
    }
    HLS_LOG(HLS_LOG_ERROR, "seek failed[%f]\n", static_cast<double>(work->m_seekTime));
    work->m_parser.dumpIndex();
    work->sendMsgToUser(HLS_SEEK_FAILED);
    return work->internalChangeState(STATE_ERROR);
}

bool PauseState::operation(CHLSWork* work) {
    work->waitForRequest();
    return true;
}

bool ResumeState::operation(CHLSWork* work) { return work->internalChangeState(STATE_SLICEING); }

bool EndState::operation(CHLSWork* work) {
    work->join();
    return false;
}

}  // namespace KQHLS
}  // namespace Velkor
