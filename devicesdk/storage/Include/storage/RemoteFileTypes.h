// The caller's records of the device's "FileManager" service. They lie in
// the manager, where every family may read them.
#pragma once

#include "manager/RemoteFileTypes.h"
