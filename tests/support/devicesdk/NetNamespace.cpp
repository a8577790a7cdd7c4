#include "NetNamespace.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace devsdktest {

bool NetNamespacePair::command(const std::string& line)
{
    std::string output;
    FILE* pipe = popen((line + " 2>&1").c_str(), "r");
    if (!pipe) {
        m_error = "cannot run: " + line;
        return false;
    }
    char chunk[512];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
    if (pclose(pipe) == 0) return true;
    m_error = line + ": " + output;
    if (output.find("Operation not permitted") != std::string::npos ||
        output.find("Permission denied") != std::string::npos)
        m_notPermitted = true;
    return false;
}

NetNamespacePair::NetNamespacePair()
{
    const int id = static_cast<int>(getpid());
    m_nameA = "dsdk" + std::to_string(id) + "a";
    m_nameB = "dsdk" + std::to_string(id) + "b";
    m_prefix = "10.77." + std::to_string(id % 250 + 1);
    if (!command("ip -V")) {
        m_error = "the ip tool (iproute2) is missing: " + m_error;
        return;
    }
    m_madeA = command("ip netns add " + m_nameA);
    if (!m_madeA) return;
    m_madeB = command("ip netns add " + m_nameB);
    if (!m_madeB) return;
    const std::string a = "ip -n " + m_nameA + " ", b = "ip -n " + m_nameB + " ";
    for (const std::string& line : {a + "link add va type veth peer name vb netns " + m_nameB,
                                    a + "addr add " + addressA() + "/24 dev va",
                                    b + "addr add " + addressB() + "/24 dev vb", a + "link set lo up",
                                    b + "link set lo up", a + "link set va up", b + "link set vb up",
                                    a + "route add default dev va", b + "route add default dev vb"}) {
        if (!command(line)) return;
    }
    m_error.clear();
}

NetNamespacePair::~NetNamespacePair()
{
    if (m_madeB) command("ip netns del " + m_nameB);
    if (m_madeA) command("ip netns del " + m_nameA);
}

bool NetNamespacePair::runIn(const std::string& name, const std::function<void()>& work)
{
    bool entered = false;
    std::thread worker([&] {
        const int fd = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        entered = setns(fd, CLONE_NEWNET) == 0;
        close(fd);
        if (entered) work();
    });
    worker.join();
    return entered;
}

} // namespace devsdktest
