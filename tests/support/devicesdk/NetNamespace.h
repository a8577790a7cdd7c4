// Two network namespaces joined by a veth pair, for tests of multicast and
// broadcast: side A is 10.77.<n>.1, side B 10.77.<n>.2, each with a default
// route over the pair. Sockets made inside `run` belong to that side.
#pragma once

#include <functional>
#include <string>

namespace devsdktest {

class NetNamespacePair {
public:
    NetNamespacePair();
    ~NetNamespacePair();
    NetNamespacePair(const NetNamespacePair&) = delete;
    NetNamespacePair& operator=(const NetNamespacePair&) = delete;

    // Namespaces may not be made here (no privilege): the test should skip.
    bool notPermitted() const { return m_notPermitted; }
    // Empty when the pair stands; otherwise what failed.
    const std::string& error() const { return m_error; }

    std::string addressA() const { return m_prefix + ".1"; }
    // The namespace names (under /run/netns), for callers that enter one themselves.
    const std::string& nameA() const { return m_nameA; }
    std::string addressB() const { return m_prefix + ".2"; }
    // Runs `work` on a thread that has entered namespace A or B.
    bool runInA(const std::function<void()>& work) { return runIn(m_nameA, work); }
    bool runInB(const std::function<void()>& work) { return runIn(m_nameB, work); }

private:
    bool runIn(const std::string& name, const std::function<void()>& work);
    bool command(const std::string& line);

    std::string m_nameA, m_nameB, m_prefix, m_error;
    bool m_notPermitted = false;
    bool m_madeA = false, m_madeB = false;
};

} // namespace devsdktest
