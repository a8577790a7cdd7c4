#include "storage/Task.h"

CRef::CRef()
{
    pthread_mutex_init(&m_ref.mutex, nullptr);
    m_ref.value = 1;
}

CRef::~CRef()
{
    pthread_mutex_destroy(&m_ref.mutex);
}

int CRef::AddRef()
{
    const int count = InterlockedIncrementEx(&m_ref);
    if (count > 1) return count;
    InterlockedDecrementEx(&m_ref);
    return 0;
}

int CRef::Release()
{
    const int count = InterlockedDecrementEx(&m_ref);
    if (count == 0) delete this;
    return count;
}
