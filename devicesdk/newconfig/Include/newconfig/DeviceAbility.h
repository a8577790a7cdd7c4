// The device ability record of a login: one 32-bit mask per entry of the
// legacy function list, read once per use.
#pragma once

#include <cstdint>

class DeviceAbility {
public:
    explicit DeviceAbility(long login);
    uint32_t word(int index) const;
    // The device offers the method framework.
    bool framework() const { return word(53) & 1; }
    // The device offers the older {"Request":...} text protocol.
    bool olderTextProtocol() const { return word(30) & 1; }

private:
    unsigned char m_record[2048] = {};
};
