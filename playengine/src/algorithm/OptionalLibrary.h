#pragma once
// Binds the entries of one optional library once per process. Until every
// entry is found the binding is tried again on each call; once it reads as
// bound, every entry address is in place.
#include <atomic>
#include <cstddef>
#include <mutex>

namespace qxplay {

template <size_t N>
class OptionalLibrary {
public:
    explicit OptionalLibrary(const char* const (&names)[N]) : m_names(names) {}

    bool Bind(const char* fileName);
    // The entry's address as the caller's function type; only after Bind.
    template <typename Function>
    Function Entry(size_t index) const
    {
        return reinterpret_cast<Function>(m_entries[index]);
    }

private:
    const char* const (&m_names)[N];
    void* m_entries[N] = {};
    std::mutex m_mutex;
    std::atomic<bool> m_bound{false};
};

// Loads the file from the engine's directory and looks up each name into
// `entries`; true when all were found.
bool BindOptionalLibrary(const char* fileName, const char* const* names, void** entries, size_t count);

template <size_t N>
bool OptionalLibrary<N>::Bind(const char* fileName)
{
    if (m_bound.load(std::memory_order_acquire)) return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bound.load(std::memory_order_relaxed) && BindOptionalLibrary(fileName, m_names, m_entries, N))
        m_bound.store(true, std::memory_order_release);
    return m_bound.load(std::memory_order_relaxed);
}

}  // namespace qxplay
