// The storage cluster's thirteen alarms (capacity, data nodes, disks,
// metadata and catalog servers going wrong or coming back): one record of an
// enable switch and the legacy event handler, under thirteen names.
#pragma once

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

#define MCS_ALARM_CODEC(stem)                                                                                   \
    CFGCODEC_API int stem##_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);    \
    CFGCODEC_API int stem##_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
MCS_ALARM_CODEC(MCS_General_Capacity_Low)
MCS_ALARM_CODEC(MCS_Data_Node_Offline)
MCS_ALARM_CODEC(MCS_Disk_Offline)
MCS_ALARM_CODEC(MCS_Disk_Slow)
MCS_ALARM_CODEC(MCS_Disk_Broken)
MCS_ALARM_CODEC(MCS_Disk_Unknow_Error)
MCS_ALARM_CODEC(MCS_Metadata_Server_Abnormal)
MCS_ALARM_CODEC(MCS_Catalog_Server_Abnormal)
MCS_ALARM_CODEC(MCS_General_Capacity_Resume)
MCS_ALARM_CODEC(MCS_Data_Node_Online)
MCS_ALARM_CODEC(MCS_Disk_Online)
MCS_ALARM_CODEC(MCS_Metadata_Slave_Online)
MCS_ALARM_CODEC(MCS_Catalog_Server_Online)
}
#undef MCS_ALARM_CODEC
