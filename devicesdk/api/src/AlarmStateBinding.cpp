#include "AlarmStateBinding.h"

#include "events/AlarmServiceRequests.h"

namespace apimodules {

int ReadAlarmInState(const StateRequestSend& send, unsigned int& state)
{
    CReqAlarmGetInState request;
    const int result = send(request, nullptr);
    state = request.GetState();
    return result;
}

void BindAlarmStates() { SetAlarmInStateRequest(&ReadAlarmInState); }

} // namespace apimodules
