// Exported queries about what a port has shown. They are polled often, also
// from the engine's own threads, so they take no port lock.
#include "PortCall.h"
#include "play/PlayApi.h"

using namespace qxplay;

extern "C" {

int PLAY_GetLastError(int port)
{
    return WithLightGraph(port, [](CPlayGraph* graph) { return graph->GetLastError(); }, PLAY_NOERROR);
}

int PLAY_QueryInfo(int port, int type, char* buffer, int length, int* answerLength)
{
    LightPortCall call(port);
    CPlayGraph* graph = call.Graph();
    return graph ? graph->QueryInfo(type, buffer, length, answerLength) : 0;
}

}  // extern "C"
