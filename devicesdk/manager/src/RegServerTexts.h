// The device's answers about its registration servers, texts of
// "key:value\r\n" lines: the list (every "ConnectionID:" and "RegState:",
// in order) and one server's "Addr:", "port:" and "State:".
#pragma once

#include <cstddef>
#include <vector>

#include "manager/AutoRegister.h"

namespace regservers {

const size_t kMostServers = 100;

struct ServerList {
    std::vector<unsigned int> ids; // each with the device's generation in its top 8 bits
    std::vector<int> states;       // 1 "Success", else 0
};
ServerList readServerList(const char* reply, size_t size, unsigned int generation);
// Address (15 characters kept) and port into `entry`, state 2 unless
// "Success"; false, `entry` untouched, when a line is missing.
bool readServerEntry(const char* reply, size_t size, DEV_SERVER_AUTOREGISTER_ENTRY& entry);

} // namespace regservers
