#pragma once
// What note playing reaches above itself: the status pop-up that shows a new octave or
// velocity for a second. Installed by the app wiring; the default shows nothing.

#include "core/View.h"

#include <QString>

class KeyPopupView : public View<KeyPopupView> {
public:
    // Sets the pop-up's text, restarts its one-second countdown and shows it.
    virtual void showStatus(const QString &text) { (void)text; }
};
