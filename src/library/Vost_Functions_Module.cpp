#include "library/Vost_Functions_Module.h"

#include "core/GlobalState.h"
#include "core/TextResources.h"

namespace Vost_Functions_Module {
QByteArray Initial_PNL()
{
    if (A_____A::KDModel != 1 && A_____A::KDModel != 2)
        return {};
    return _x_vostkdCV::vostkdCV().left(169);
}
}
