/*
 * Keeps one property table per class name behind a mutex; CRegisterClass fills it while objects
 * are constructed and the serializer looks tables up by class key.
 */
#include "jsonSerialize/ReflexClassFactory.h"

CReflexClassFactory* CReflexClassFactory::ms_instance = nullptr;

CReflexClassFactory* CReflexClassFactory::shareInstance() {
    static CReflexClassFactory instance;
    ms_instance = &instance;
    return &instance;
}

void CReflexClassFactory::registProperty(std::string className, std::string propertyName, std::string typeName,
                                         long offset) {
    Velkor::Infra::CGuard guard(m_lock);
    // operator[] makes the class's table on first use, while emplace leaves a known property as it
    // is.
    m_classes[className].emplace(propertyName, CPropertyInfo{offset, typeName});
}

const CPropertyTable* CReflexClassFactory::getPropertysByClassName(std::string className) {
    Velkor::Infra::CGuard guard(m_lock);
    const auto found = m_classes.find(className);
    // Elements of a std::map do not move, so the pointer outlives the guard even when other
    // classes register later.
    return found == m_classes.end() ? nullptr : &found->second;
}

CRegisterClass::CRegisterClass(std::string className, std::string typeName, std::string propertyName, long offset) {
    CReflexClassFactory::shareInstance()->registProperty(className, propertyName, typeName, offset);
}
