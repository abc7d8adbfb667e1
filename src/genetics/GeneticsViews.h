#pragma once
// What the genetics window reaches above its layer: the editing window, for "Edit".
// Installed by the app wiring; the default does nothing.

#include "core/View.h"

class QWidget;

class GeneticsEditorView : public View<GeneticsEditorView> {
public:
    // Takes the editing window (made when none is open), shows the current panel values on
    // its panel and brings it in front of over, without making it a child of over.
    virtual void showEditorOver(QWidget *over) { (void)over; }
};
