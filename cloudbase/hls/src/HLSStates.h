#pragma once
#include "KQHLS/HLSWork.h"

namespace Velkor {
namespace KQHLS {

#define HLS_DECLARE_STATE(Name, number, pause, abort)         \
    class Name : public IState {                              \
    public:                                                   \
        Name() : IState(number, pause, abort) {}              \
        bool operation(CHLSWork* work) override;              \
    }
#define HLS_DECLARE_STATE_WITH_ENTER(Name, number, pause, abort) \
    class Name : public IState {                                 \
    public:                                                      \
        Name() : IState(number, pause, abort) {}                 \
        void enter(CHLSWork* work) override;                     \
        bool operation(CHLSWork* work) override;                 \
    }

HLS_DECLARE_STATE(InitState, STATE_INIT, false, false);
HLS_DECLARE_STATE(IndexState, STATE_INDEX, false, false);
HLS_DECLARE_STATE(IndexingState, STATE_INDEXING, false, false);
HLS_DECLARE_STATE_WITH_ENTER(SliceState, STATE_SLICE, false, false);
HLS_DECLARE_STATE(SliceingState, STATE_SLICEING, false, false);
HLS_DECLARE_STATE_WITH_ENTER(DoneState, STATE_DONE, false, true);
HLS_DECLARE_STATE(SeekState, STATE_SEEK, false, true);
HLS_DECLARE_STATE(PauseState, STATE_PAUSE, true, false);
HLS_DECLARE_STATE(ResumeState, STATE_RESUME, false, false);

// STATE_ABORT and STATE_ERROR: join the download thread and end the runner.
class EndState : public IState {
public:
    explicit EndState(HLS_STATE state) : IState(state, false, true) {}
    bool operation(CHLSWork* work) override;
};

class AbortState : public EndState {
public:
    AbortState() : EndState(STATE_ABORT) {}
};

class ErrorState : public EndState {
public:
    ErrorState() : EndState(STATE_ERROR) {}
};

#undef HLS_DECLARE_STATE
#undef HLS_DECLARE_STATE_WITH_ENTER

}  // namespace KQHLS
}  // namespace Velkor
