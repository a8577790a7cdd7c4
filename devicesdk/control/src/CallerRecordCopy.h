// A caller's versioned record, read by copying its bytes: the record may sit
// at any address its caller chose, while the modules read it through its own
// type, whose alignment such an address need not have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

class CallerRecordCopy {
public:
    // The first `readable` bytes of `given` (what its type can read, which a
    // newer record's lists may take past ours), then zeros up to `size`
    // bytes, so that a record older than ours reads as zero past its end.
    // The copy's size member says how far its bytes reach: a caller's size
    // that claims more than that (one never set, say) leads no module past
    // them.
    CallerRecordCopy(void* given, size_t readable, size_t size) : m_given(given), m_readable(readable)
    {
        const size_t bytes = readable > size ? readable : size;
        m_copy.reset(new (std::nothrow) std::max_align_t[(bytes + sizeof(std::max_align_t) - 1) /
                                                         sizeof(std::max_align_t)]);
        if (!m_copy) return;
        memcpy(m_copy.get(), given, readable);
        memset(copied() + readable, 0, bytes - readable);
        if (readable >= sizeof(uint32_t)) {
            const auto reach = static_cast<uint32_t>(readable);
            memcpy(copied(), &reach, sizeof reach);
        }
    }

    // Null when the buffer could not be had.
    void* data() { return m_copy.get(); }

    // What a module wrote goes back into the caller's record, within the
    // bytes copied and with the caller's own size kept; a record nothing
    // was written to is left untouched.
    void giveBack()
    {
        if (!m_copy || m_readable <= sizeof(uint32_t)) return;
        char* back = static_cast<char*>(m_given) + sizeof(uint32_t);
        const char* written = copied() + sizeof(uint32_t);
        const size_t length = m_readable - sizeof(uint32_t);
        if (memcmp(back, written, length) != 0) memcpy(back, written, length);
    }

private:
    char* copied() { return reinterpret_cast<char*>(m_copy.get()); }

    void* m_given;
    size_t m_readable;
    std::unique_ptr<std::max_align_t[]> m_copy;
};
