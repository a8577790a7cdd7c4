#include <map>

#include "EventDecoding.h"
#include "events/ReqListenEvent.h"

namespace eventstream {

const EventDecoderRow* findDecoder(int code)
{
    // Built once from the family tables; read-only afterwards.
    static const std::map<int, const EventDecoderRow*> rows = [] {
        std::map<int, const EventDecoderRow*> byCode;
        for (const EventDecoderTable* table :
             {&kVideoDetectionDecoders, &kAlarmHostDecoders, &kTransportDecoders, &kDeviceHealthDecoders,
              &kAccessPanelDecoders, &kRecordingDecoders, &kThermalAnalysisDecoders, &kVehicleRailDecoders})
            for (size_t i = 0; i < table->count; ++i) byCode.emplace(table->rows[i].code, &table->rows[i]);
        return byCode;
    }();
    const auto found = rows.find(code);
    return found == rows.end() ? nullptr : found->second;
}

} // namespace eventstream

void FreeEventRecord(int code, void* record)
{
    if (!record) return;
    const eventstream::EventDecoderRow* row = eventstream::findDecoder(code);
    if (row && row->releaseBuffers) row->releaseBuffers(record);
    operator delete(record);
}

bool ReleaseEventRecord(int code, void* record)
{
    if (!eventstream::findDecoder(code)) return false;
    FreeEventRecord(code, record);
    return true;
}
