// Where each kind of recording and snapshot stores its files
// ("RecordStoragePoint"), with size-versioned entries.
#pragma once

#include <string>

#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

enum EM_STORAGEPOINT_TYPE : int {
    EM_STORAGE_TIMINGRECORD, EM_STORAGE_MANUALRECORD, EM_STORAGE_VIDEODETECTRECORD, EM_STORAGE_ALARMRECORD,
    EM_STORAGE_CARDRECORD, EM_STORAGE_EVENTRECORD, EM_STORAGE_TIMINGSNAPSHOT, EM_STORAGE_MANUALSNAPSHOT,
    EM_STORAGE_VIDEODETECTSNAPSHOT, EM_STORAGE_ALARMSNAPSHOT, EM_STORAGE_CARDSNAPSHOT, EM_STORAGE_EVENTSNAPSHOT,
};

static_assert(sizeof(EM_STORAGEPOINT_TYPE) == sizeof(int),
              "tagCFG_STORAGE_POINT_ENTRY: its int members hold these enums");

// The type's table name; 0 ("TimingRecord") for a name that is none of them.
CFGCODEC_API EM_STORAGEPOINT_TYPE ConvertStorageType(std::string& name);
// False, the name untouched, for a value outside the table.
CFGCODEC_API int ConvertStorageType2Str(EM_STORAGEPOINT_TYPE type, std::string& name);
// Entry by entry at each side's first entry size, as far as each source
// entry's size reaches; false for a null record.
CFGCODEC_API int ConvertParamStorage(const tagCFG_RECORDTOSTORAGEPOINT_INFO* src, tagCFG_RECORDTOSTORAGEPOINT_INFO* dst);

extern "C" {
CFGCODEC_API int Storage_Point_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_Point_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
