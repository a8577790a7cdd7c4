#pragma once
// The table lock of CDeviceConnect. Logouts and stopped logins decided while
// it is held are made once it is released, so the device SDK never waits in
// them for one of its callbacks, which take this lock.

#include "KQLogin/DeviceConnect.h"

namespace Velkor {
namespace KQCommon {

class CDeviceConnect::TableLock {
public:
    explicit TableLock(CDeviceConnect& owner) : m_owner(owner) { m_owner.m_deviceMutex.enter(); }
    ~TableLock() { release(); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    void release();

private:
    CDeviceConnect& m_owner;
    bool m_held = true;
};

}  // namespace KQCommon
}  // namespace Velkor
