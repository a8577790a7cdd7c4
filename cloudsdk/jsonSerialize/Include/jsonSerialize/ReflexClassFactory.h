#pragma once
// The process-wide table of serialisable classes: per class name, its
// properties with their byte offset in the object and their type name.
// Tables only grow; the first registration of a property wins.
#include <map>
#include <string>

#include "Infra/Mutex.h"
#include "StrovinExport.h"

struct CPropertyInfo {
    long long offset;
    std::string typeName;
};

typedef std::map<std::string, CPropertyInfo> CPropertyTable;

class CReflexClassFactory {
public:
    static CReflexClassFactory* shareInstance();

    void registProperty(std::string className, std::string propertyName, std::string typeName, long offset);
    // The class's table, or null when it has registered nothing. A class
    // registers all its properties while its first object is constructed,
    // so the table of a constructed object may be walked without the lock.
    const CPropertyTable* getPropertysByClassName(std::string className);

    static CReflexClassFactory* ms_instance;

private:
    CReflexClassFactory() = default;

    Velkor::Infra::CMutex m_lock;
    std::map<std::string, CPropertyTable> m_classes;
};

// Registers one property (exported: records made outside the library register
// through it); note the argument order differs from registProperty.
class STROVIN_API CRegisterClass {
public:
    CRegisterClass(std::string className, std::string typeName, std::string propertyName, long offset);
};
