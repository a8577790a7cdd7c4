// Command 121, an output's split tour: read as the two flags of the split
// object of the channel (made for the read), written as the enable switch.
#include "SplitTourConfig.h"

#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/MatrixHooks.h"

namespace {

CMatrixFunMdl& matrixOf(CDevConfigEx& module)
{
    CManager* manager = module.Manager();
    auto* matrix = manager ? dynamic_cast<CMatrixFunMdl*>(manager->Module(ModuleSlot::MatrixFunMdl)) : nullptr;
    return matrix ? *matrix : MatrixFunMdl();
}

} // namespace

int splittour::Read(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int, unsigned int, int waittime)
{
    if (!device || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // No split object is made for a tour nobody can ask about.
    if (!MatrixHooksInUse().bInstalled) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    auto* tour = static_cast<tagQXDEV_TOUR_ENABLE*>(out);
    const long login = reinterpret_cast<long>(device);
    CMatrixFunMdl& matrix = matrixOf(module);
    unsigned int split = 0;
    int result = matrix.SplitInstance(login, channel, split, waittime);
    if (result < 0) return result;
    unsigned int enabled = 0;
    unsigned int started = 0;
    result = matrix.SplitIsTourEnabled(login, channel, enabled, split, waittime);
    if (result >= 0) result = matrix.SplitIsTourStarted(login, channel, started, split, waittime);
    matrix.SplitDestroy(login, split, waittime);
    if (result < 0) return result;
    tour->bEnable = static_cast<int>(enabled);
    tour->bStart = static_cast<int>(started);
    return result;
}

int splittour::Write(CDevConfigEx& module, long login, int channel, const tagQXDEV_TOUR_ENABLE& tour, int waittime)
{
    return matrixOf(module).SplitEnableTour(login, channel, static_cast<unsigned int>(tour.bEnable), 0, waittime);
}
