// The frame of the intelligent-device module's exports over a login: the
// bridge is not asked (its logins fail the manager's check), and the
// operation gets the module.
#pragma once

#include "ExportFrame.h"
#include "Modules.h"
#include "intelligent/IntelligentDevice.h"

namespace intelligentexport {

template <class Form, class Op>
typename Form::Result intelligent(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, apiframe::Bridge::None, apiframe::NoBridge{},
                                   [&] { return op(apimodules::Intelligent()); });
}

} // namespace intelligentexport
