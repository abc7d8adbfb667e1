#pragma once
// What the panel reads of the parameter model: the value text of a control
// (LabelModule::Get_Label) and the current value of a parameter (KD_Module::get_MParV).
// Until the parameter model is wired in, the label is empty and the value is the
// parameter's element of MParV, truncated.

#include <QString>
#include <cstdint>
#include <functional>

namespace KdPanel {
struct ParamSource {
    std::function<QString(std::int64_t id, std::int64_t value)> label;
    std::function<std::int64_t(std::int64_t id)> value;
};
ParamSource &paramSource();
QString valueLabel(std::int64_t id, std::int64_t value);
std::int64_t currentValue(std::int64_t id);
}
