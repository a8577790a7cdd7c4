// What a device tells of its links. A caller keys its devices by login
// handle: it hears of a login only once it holds the handle, and of the main
// link's losses and returns in turn, whatever the order in which the I/O
// thread sees a re-made link drop and the heartbeat thread sees its re-login
// accepted.
#include "qxdvr/dvrdevice/LoginHandOver.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

void CDvrDevice::tellMainLink(int online)
{
    if (m_cbDisconnect) m_cbDisconnect(this, nullptr, online, m_szIp, m_nPort, 0, m_pUserData);
}

void CDvrDevice::TellLinkLost()
{
    QXTools::CReadWriteMutexLock lock(m_csLinkTold);
    if (m_nLinkTold == kPendingLinked) {
        m_nLinkTold = kPendingLost;
    } else if (m_nLinkTold == kHeldLinked) {
        m_nLinkTold = kHeldLost;
        tellMainLink(0);
    }
}

void CDvrDevice::TellLinkBack()
{
    QXTools::CReadWriteMutexLock lock(m_csLinkTold);
    // A link lost again before its return could be told: its loss comes (or
    // came) through TellLinkLost, and the caller's last word stays "lost".
    if (!m_pMainSocket || !m_pMainSocket->GetIsOnline()) return;
    if (m_nLinkTold == kPendingLost) {
        m_nLinkTold = kPendingLinked;
    } else if (m_nLinkTold == kHeldLost) {
        m_nLinkTold = kHeldLinked;
        tellMainLink(1);
    }
}

bool CDvrDevice::TellChannelLink(CDvrChannel* channel, int online, int kind)
{
    QXTools::CReadWriteMutexLock lock(m_csLinkTold);
    if ((m_nLinkTold != kHeldLinked && m_nLinkTold != kHeldLost) || !m_cbDisconnect) return false;
    m_cbDisconnect(this, channel, online, m_szIp, m_nPort, kind, m_pUserData);
    return true;
}

int CDvrDevice::HandOver(int mode)
{
    QXTools::CReadWriteMutexLock lock(m_csLinkTold);
    if (m_nLinkTold == kPendingLinked) {
        m_nLinkTold = kHeldLinked;
    } else if (m_nLinkTold == kPendingLost) {
        if (mode != AFK_HAND_OVER_TELLING_LOSS) return -1;
        m_nLinkTold = kHeldLost;
        tellMainLink(0);
    }
    return 0;
}
