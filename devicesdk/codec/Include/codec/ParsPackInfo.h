// The configuration-name table the configuration-set road reads: whether a
// configuration is kept per channel, and the JSON dimension of one channel's
// table. Names match exactly, case included.
#pragma once

#include <cstring>
#include <map>

#include "rpc/ReqresInvoke.h"

struct ParsPack_tag {};

struct ParsPack_mapped {
    int bPerChannel;
    int nChannelDimension;
};

struct ParsPack_less {
    bool operator()(const char* a, const char* b) const { return strcmp(a, b) < 0; }
};

template <>
class Static_info_map<ParsPack_tag, const char*, ParsPack_mapped> {
public:
    // Built on first use, under a lock; read without one afterwards.
    static const Static_info_map& get();
    // False (and a log line) when the name has no row.
    bool find(const char* name, ParsPack_mapped& out) const;

private:
    std::map<const char*, ParsPack_mapped, ParsPack_less> m_map;
};

using ParsPackInfo = Static_info_map<ParsPack_tag, const char*, ParsPack_mapped>;
