// The callers' records of a network storage's write information: the blocks
// being written, the query's input and output, and the subscription to its
// pushes. Shared by the storage family's requests and the module that
// subscribes.
#pragma once

#include <cstdint>
#include "devicesdk/StorageSdk.h"

const int kMaxStorageBlocks = 64;

static_assert(sizeof(tagNET_IN_STORAGE_ATTACH_WRITE_INFO) == 32 && sizeof(tagNET_IN_STORAGE_GET_WRITE_INFO) == 16,
              "the callers' records");

// Field-wise copies between callers' versions: a field goes across when
// both sizes cover it (the attach: the name above 11 bytes, the callback
// from 20, the user value above 27); nothing when either side is null or
// has size 0.
void InterfaceParamConvert(const tagNET_IN_STORAGE_ATTACH_WRITE_INFO* src, tagNET_IN_STORAGE_ATTACH_WRITE_INFO* dst);
void InterfaceParamConvert(const tagNET_IN_STORAGE_GET_WRITE_INFO* src, tagNET_IN_STORAGE_GET_WRITE_INFO* dst);
// The count, then the blocks' bytes as far as both sizes reach.
void InterfaceParamConvert(const tagNET_OUT_STORAGE_GET_WRITE_INFO* src, tagNET_OUT_STORAGE_GET_WRITE_INFO* dst);

static_assert(sizeof(tagNET_STORAGE_WRITE_INFO::stuBlocks) / sizeof(tagNET_STORAGE_WRITE_INFO::stuBlocks[0]) == kMaxStorageBlocks,
              "tagNET_STORAGE_WRITE_INFO: the exported bound");
