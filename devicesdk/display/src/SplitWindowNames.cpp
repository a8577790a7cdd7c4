#include "display/SplitWindowNames.h"

#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"

namespace {

const char* const kTourStatus[] = {"", "start", "stop"};

const VersionedMember kZOrderMembers[] = {
    VERSIONED_MEMBER(tagQX_WND_ZORDER, nWindowID, false),
    VERSIONED_MEMBER(tagQX_WND_ZORDER, nZorder, false),
};

} // namespace

void InterfaceParamConvert(const tagQX_WND_ZORDER* from, tagQX_WND_ZORDER* to)
{
    copyVersioned(from, to, kZOrderMembers);
}

int CReqSplitNotifySplitTour::ParseTourStatus(const std::string& status)
{
    const int index = nametable::find(kTourStatus, status);
    return index < 0 ? 0 : index;
}
