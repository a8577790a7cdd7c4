// Size-tolerant copies of the vehicle records: each field only where it lies
// wholly inside both records' declared sizes; arrays element by element,
// each side stepping by its own first element's size.
#include <cstddef>
#include <cstring>

#include "config/VehicleStateTypes.h"

namespace {

struct VehicleField {
    size_t offset, size;
    bool text;
};

bool inside(const VehicleField& f, uint32_t size)
{
    return f.offset + f.size <= size;
}

void copyFields(const void* source, uint32_t sourceSize, void* destination, uint32_t destinationSize,
                const VehicleField* fields, size_t count)
{
    const auto* from = static_cast<const char*>(source);
    auto* to = static_cast<char*>(destination);
    for (size_t i = 0; i < count; ++i) {
        const VehicleField& f = fields[i];
        if (!inside(f, sourceSize) || !inside(f, destinationSize)) continue;
        if (!f.text) {
            memcpy(to + f.offset, from + f.offset, f.size);
            continue;
        }
        const size_t length = strnlen(from + f.offset, f.size - 1);
        memset(to + f.offset, 0, f.size);
        memcpy(to + f.offset, from + f.offset, length);
    }
}

const VehicleField kDiskFields[] = {{offsetof(QXDEV_VEHICLE_DISK, dwVolume), 4, false},
                                    {offsetof(QXDEV_VEHICLE_DISK, dwFreeSpace), 4, false},
                                    {offsetof(QXDEV_VEHICLE_DISK, szIdentity1), 32, true},
                                    {offsetof(QXDEV_VEHICLE_DISK, szIdentity2), 32, true}};
const VehicleField kModuleFields[] = {{offsetof(QXDEV_VEHICLE_3GMODULE, szIMSI), 16, true},
                                      {offsetof(QXDEV_VEHICLE_3GMODULE, szMDN), 36, true}};
const VehicleField kInfoFields[] = {{offsetof(QXDEV_VEHICLE_INFO, dwBuildDate), 4, false},
                                    {offsetof(QXDEV_VEHICLE_INFO, szVersion), 32, true},
                                    {offsetof(QXDEV_VEHICLE_INFO, szSerialNo), 48, true},
                                    {offsetof(QXDEV_VEHICLE_INFO, szDevType), 32, true},
                                    {offsetof(QXDEV_VEHICLE_INFO, nDiskNum), 4, false},
                                    {offsetof(QXDEV_VEHICLE_INFO, n3GModuleNum), 4, false}};

uint32_t sizeAt(const void* record)
{
    uint32_t size;
    memcpy(&size, record, sizeof size);
    return size;
}

// An array of `count` records at `offset` of both structures, each side's
// elements `step` bytes apart (its first element's size), copied when it
// fits wholly inside both.
void copyArray(const char* source, uint32_t sourceSize, char* destination, uint32_t destinationSize, size_t offset,
               size_t count, const VehicleField* fields, size_t fieldCount)
{
    if (offset + 4 > sourceSize || offset + 4 > destinationSize) return;
    const uint32_t fromStep = sizeAt(source + offset), toStep = sizeAt(destination + offset);
    if (fromStep == 0 || toStep == 0) return;
    if (offset + count * fromStep > sourceSize || offset + count * toStep > destinationSize) return;
    for (size_t i = 0; i < count; ++i)
        copyFields(source + offset + i * fromStep, fromStep, destination + offset + i * toStep, toStep, fields,
                   fieldCount);
}

} // namespace

void InterfaceParamConvert(const QXDEV_VEHICLE_DISK* source, QXDEV_VEHICLE_DISK* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    copyFields(source, source->dwSize, destination, destination->dwSize, kDiskFields, 4);
}

void InterfaceParamConvert(const QXDEV_VEHICLE_3GMODULE* source, QXDEV_VEHICLE_3GMODULE* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    copyFields(source, source->dwSize, destination, destination->dwSize, kModuleFields, 2);
}

void InterfaceParamConvert(const QXDEV_VEHICLE_INFO* source, QXDEV_VEHICLE_INFO* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    const uint32_t from = source->dwSize, to = destination->dwSize;
    copyFields(source, from, destination, to, kInfoFields, 6);
    const auto* s = reinterpret_cast<const char*>(source);
    auto* d = reinterpret_cast<char*>(destination);
    copyArray(s, from, d, to, offsetof(QXDEV_VEHICLE_INFO, stuDisks), 256, kDiskFields, 4);
    // The modules keep their place after 256 current disks, whatever disk size the caller declares.
    copyArray(s, from, d, to, offsetof(QXDEV_VEHICLE_INFO, stu3GModules), 10, kModuleFields,
                                      2);
}
