/*
 * Answers label and value queries through the hooks of one shared ParamSource, falling back to an
 * empty label and to the truncated MParV element, or 0 for an id outside its range.
 */
#include "panel/PanelParams.h"

#include "core/GlobalState.h"
#include "panel/PanelTable.h"

#include <exception>

namespace KdPanel {
ParamSource &paramSource()
{
    static ParamSource s;
    return s;
}

QString valueLabel(std::int64_t id, std::int64_t value)
{
    if (paramSource().label)
        return paramSource().label(id, value);
    return QString();
}

std::int64_t currentValue(std::int64_t id)
{
    if (paramSource().value)
        return paramSource().value(id);
    if (!A_____A::MParV.inRange(id))
        return 0;
    return truncValue(A_____A::MParV[id]);
}
}
