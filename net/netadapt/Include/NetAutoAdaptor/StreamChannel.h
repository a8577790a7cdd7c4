#pragma once
// The sending side of one consumer: pops its policy's frames, cuts them into
// shaped pieces and hands each piece to the caller's consume procedure, driven
// by a sending thread or, in sync send mode, by the producer's push.

#include <memory>

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "NetAutoAdaptor/INAAPolicy.h"

namespace Velkor {
namespace NetAutoAdaptor {

enum HandlePolicy { HdlNone = 0, HdlUniform = 1, HdlConstrain = 2 };
enum SrcMode { SrcModeRT = 0, SrcModeFL = 1, SrcModeNT = 2 };
enum SendMode { SendModeNormal = 0, SendModeFast = 1, SendModeSync = 2 };

struct ChannelInfo {
    int32_t HandlePolicy;
    int32_t SrcMode;
    int32_t Bandwidth; // kbit/s, for the constrain shaper
    int32_t KeyLevel;
    int32_t SendMode;
    int32_t reserved[11];
};
static_assert(sizeof(ChannelInfo) == 64, "ChannelInfo is a 64-byte record");

class CStreamChannel {
public:
    // (frame, bytes it may send now, last planned piece, consumer) -> bytes
    // sent, 0 nothing now, -1 the frame is given up, other negatives stop.
    typedef Infra::TFunction4<int, INAAPolicy::FramePtr&, int, bool, const UserInfo&> HandleProc;

    static Memory::TSharedPtr<CStreamChannel> create(Memory::TSharedPtr<INAAPolicy>& policy);
    ~CStreamChannel();

    int config(const ChannelInfo& info, const HandleProc& proc);
    int start(const Memory::TSharedPtr<CStreamChannel>& self);
    int pause();
    int close();

    // 0 closed, 1 created, 2 running, 3 paused.
    int state() const;

    class Internal;

private:
    explicit CStreamChannel(Memory::TSharedPtr<INAAPolicy>& policy);
    std::unique_ptr<Internal> m_internal;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
