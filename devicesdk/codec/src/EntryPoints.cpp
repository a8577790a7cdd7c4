#include "codec/ConfigCodec.h"

#include "CodecTables.h"
#include "codec/AnalyzerDataParse.h"
#include "codec/VideoInAnalyse.h"
#include "manager/Manager.h"

namespace {

// A parse or pack that failed leaves a reason with the caller's thread: its
// arguments, the name, the text or the records did not do.
int answered(int result)
{
    if (result == 0) g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
    return result;
}

int parseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer, unsigned int dwOutBufferSize,
              unsigned int* pRetLen)
{
    if (!szCommand || !szInBuffer || !lpOutBuffer || dwOutBufferSize == 0) return 0;
    if (const HandlerRow* row = codectables::findHandler(szCommand)) {
        if (row->presence == Presence::PackOnly) return 0;
        // A versioned record's stride must be usable, as on the packing side.
        if (row->record.versioned && !RecordFits(row->record, lpOutBuffer, dwOutBufferSize)) return 0;
        return row->parse(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen);
    }
    if (const GenericRow* row = codectables::findGeneric(szCommand)) {
        return CommonCfgParse_imp(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, row->deserializer,
                                  row->elementSize, row->elementDimension, row->arrayAllowed, row->zeroFirst,
                                  row->member);
    }
    return 0;
}

int packetData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize, char* szOutBuffer,
               unsigned int dwOutBufferSize)
{
    if (!szCommand || !lpInBuffer || !szOutBuffer || dwOutBufferSize == 0) return 0;
    // A record shorter than what the name's packer reads is refused before
    // the packer sees it, so nothing is read past it and nothing is written.
    if (const HandlerRow* row = codectables::findHandler(szCommand)) {
        if (row->presence == Presence::ParseOnly) return 0;
        if (!RecordFits(row->record, lpInBuffer, dwInBufferSize)) return 0;
        return row->pack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize);
    }
    if (const GenericRow* row = codectables::findGeneric(szCommand)) {
        if (row->presence == Presence::ParseOnly) return 0;
        if (!RecordFits(InputRecord{row->elementSize}, lpInBuffer, dwInBufferSize)) return 0;
        return CommonCfgPacket_imp(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, row->serializer,
                                   row->elementSize, row->elementDimension, row->arrayMode, row->forceArray);
    }
    return 0;
}

} // namespace

int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer, unsigned int dwOutBufferSize,
                     unsigned int* pRetLen)
{
    return answered(parseData(szCommand, szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen));
}

int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize, char* szOutBuffer,
                      unsigned int dwOutBufferSize)
{
    return answered(packetData(szCommand, lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize));
}

int CLIENT_ParseAnalyzerEventData(void* lpInBuffer, unsigned int dwInBufferSize, fAnalyzerDataCallBack cbAnalyzerData,
                                  long dwUser)
{
    if (!lpInBuffer || !cbAnalyzerData) return 0;
    return IntelligentAlarmEventParse(lpInBuffer, dwInBufferSize, cbAnalyzerData, dwUser);
}

int CLIENT_ParseDataByCallback(void* lpInBuffer, unsigned int dwInBufferSize, fAnalyzerDataCallBack cbAnalyzerData,
                               long dwUser)
{
    if (!lpInBuffer || !cbAnalyzerData) return 0;
    return IntelligentDataParseByCallback(lpInBuffer, dwInBufferSize, cbAnalyzerData, dwUser);
}

int CLIENT_ParseVideoInAnalyse(char* szCommand, tagEM_SCENE_TYPE emSceneType, char* szInBuffer, int nReserved,
                               void* lpOutBuffer, unsigned int dwOutBufferSize)
{
    if (!szCommand || !szInBuffer || !lpOutBuffer || nReserved == 0 || dwOutBufferSize == 0) return 0;
    return VideoInAnalyseParse(szCommand, emSceneType, szInBuffer, lpOutBuffer, dwOutBufferSize);
}
