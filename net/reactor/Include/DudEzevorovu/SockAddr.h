#pragma once
// Socket addresses in the binary form the socket calls take, with their text
// forms. Text that is not a numeric address is looked up as a host name
// through the shared resolver (at most 2000 ms per family tried).

#include <netinet/in.h>
#include <sys/socket.h>

namespace Velkor {
namespace DudEzevorovu {

enum SOCKADDR_TYPE {
    SOCKADDR_TYPE_NONE = 0,
    SOCKADDR_TYPE_IPV4 = 1,
    SOCKADDR_TYPE_IPV6 = 2,
    SOCKADDR_TYPE_STORAGE = 3,
};

class CSockAddr {
public:
    virtual ~CSockAddr() = default;
    virtual sockaddr* GetAddr(sockaddr* out) const = 0;
    virtual int GetAddrLen() const = 0;
    virtual bool IsValid() const = 0;

    int GetType() const { return m_type; }
    // Whether the port is one the system keeps for itself (IPv4 only).
    bool IsReserved();

protected:
    explicit CSockAddr(int type) : m_type(type) {}
    CSockAddr(const CSockAddr&) = default;
    CSockAddr& operator=(const CSockAddr&) = default;
    int m_type;
};

class CSockAddrIPv4 : public CSockAddr {
public:
    CSockAddrIPv4();
    CSockAddrIPv4(unsigned int ip, unsigned short port);
    CSockAddrIPv4(const char* text, unsigned short port);
    explicit CSockAddrIPv4(const sockaddr_in& addr);
    CSockAddrIPv4(const CSockAddrIPv4& other);
    CSockAddrIPv4& operator=(const CSockAddrIPv4& other);
    ~CSockAddrIPv4() override;

    int SetAddr(unsigned int ip, unsigned short port);
    int SetAddr(const char* text, unsigned short port);
    int SetAddr(const sockaddr_in& addr);
    int SetIp(unsigned int ip);
    int SetIp(const char* text);
    int SetPort(unsigned short port);
    unsigned int GetIp() const;
    unsigned short GetPort() const;
    char* GetIpStr(char* buf, unsigned int size) const;

    sockaddr* GetAddr(sockaddr* out) const override;
    int GetAddrLen() const override;
    bool IsValid() const override;
    bool operator==(const CSockAddrIPv4& other) const;

private:
    sockaddr_in* m_addrin;
};

class CSockAddrIPv6 : public CSockAddr {
public:
    CSockAddrIPv6();
    CSockAddrIPv6(const char* text, unsigned short port);
    CSockAddrIPv6(const char* text, unsigned short port, unsigned int scopeId);
    explicit CSockAddrIPv6(const sockaddr_in6* addr);
    CSockAddrIPv6(const CSockAddrIPv6& other);
    CSockAddrIPv6& operator=(const CSockAddrIPv6& other);
    ~CSockAddrIPv6() override;

    int SetAddr(const char* text, unsigned short port);
    int SetAddr(const char* text, unsigned short port, unsigned int scopeId);
    int SetAddr(const sockaddr_in6* addr);
    int SetIp(const char* text);
    int SetPort(unsigned short port);
    int SetScopeID(unsigned int scopeId);
    unsigned short GetPort() const;
    unsigned int GetScopeID() const;
    char* GetIpStr(char* buf, unsigned int size) const;

    sockaddr* GetAddr(sockaddr* out) const override;
    int GetAddrLen() const override;
    bool IsValid() const override;
    bool operator==(const CSockAddrIPv6& other) const;

private:
    sockaddr_in6* m_addr;
};

class CSockAddrStorage : public CSockAddr {
public:
    CSockAddrStorage();
    CSockAddrStorage(const char* text, unsigned short port);
    CSockAddrStorage(const CSockAddrStorage& other);
    CSockAddrStorage& operator=(const CSockAddrStorage& other);
    ~CSockAddrStorage() override;

    int SetAddr(const char* text, unsigned short port);
    // addr may point at a sockaddr_in6: its family decides.
    int SetAddr(const sockaddr_in* addr);
    int SetIp(const char* text);
    int SetPort(unsigned short port);
    unsigned short GetPort() const;
    char* GetIpStr(char* buf, unsigned int size) const;
    int GetRealType() const;
    int GetInputType() const;
    bool GetRealSockAddr(CSockAddr* out);

    sockaddr* GetAddr(sockaddr* out) const override;
    int GetAddrLen() const override;
    bool IsValid() const override;
    bool operator==(const CSockAddrStorage& other) const;

private:
    struct Record;
    Record* m_record;
};

// The family a socket of this address uses: the type, or a storage address's input type.
int sockAddrFamilyType(const CSockAddr& addr);

}  // namespace DudEzevorovu
}  // namespace Velkor
