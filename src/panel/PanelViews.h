#pragma once
// What the front panel reaches above itself: the rename window, which a press on the
// panel's display opens for the sound being edited. The app wiring installs it.

#include "core/View.h"

#include <QString>
#include <cstdint>

class RenameWindowView : public View<RenameWindowView> {
public:
    // Shows the rename window, not modal: type "KDEDIT" (the sound being edited), its
    // name and its category.
    virtual void ShowMe(const QString &type, const QString &name, std::int64_t number)
    {
        (void)type, (void)name, (void)number;
    }
};
