#include "manager/RemoteDeviceRecord.h"

#include <cstddef>
#include <cstring>
#include <new>

QXRemoteDevice& QXRemoteDevice::operator=(const QXRemoteDevice& other)
{
    if (this == &other) return *this;
    delete[] pVideoInputs;
    pVideoInputs = nullptr;
    // The fixed part, from the identifier to the hint.
    memcpy(szID, other.szID, offsetof(QXRemoteDevice, pVideoInputs) - offsetof(QXRemoteDevice, szID));
    nVideoInputCount = other.nVideoInputCount;
    if (nVideoInputCount > 0 && other.pVideoInputs) {
        pVideoInputs = new (std::nothrow) QXVideoInput[static_cast<size_t>(nVideoInputCount)];
        if (pVideoInputs)
            memcpy(pVideoInputs, other.pVideoInputs, sizeof(QXVideoInput) * static_cast<size_t>(nVideoInputCount));
    }
    return *this;
}
