#pragma once
// The main window's controls as data: one row per control, in creation order (which is
// also the keyboard focus order).

#include <QRect>

#include <vector>

class QObject;
class QWidget;

namespace MBANKLayout {
enum class Kind {
    CheckBox, Timer, Label, CatN, CatNu, PrgGrid, LibGrid, PushButton, PushBB, SSCommand1,
    LineEdit, Panel, ArrowLeft, ArrowRight, Canvas, Intro
};

struct Row {
    const char *name = nullptr;
    Kind kind = Kind::Label;
    int index = -1;            // element of a control array, else -1
    QRect rect;
    const char *text = nullptr;
    int fontPx = 0;            // system font at this pixel size; 0 keeps the inherited one
    bool bold = false;
    bool centred = false;
    bool hidden = false;
    const char *tooltip = nullptr;
    int period = 0;            // timers
    int runMode = 0;
};

// The 95 controls in creation order.
const std::vector<Row> &rows();
// Makes the control of a row: widgets in content, timers owned by owner (created off;
// the window sets their run mode once its actions are bound).
QObject *create(const Row &row, QWidget *content, QObject *owner);
}
