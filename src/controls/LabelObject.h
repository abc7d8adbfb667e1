#pragma once
// One item that a self-drawn control draws and hit-tests: its text, rectangle (pixels from
// the control's top-left corner), colours and kind. Created with every field empty or 0.

#include <QString>
#include <QtGlobal>

struct LabelObject {
    QString Caption;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    quint32 TextColor = 0;   // 0xRRGGBB
    quint32 BackColor = 0;
    int Type = 0;            // the kind of item: how it is drawn and whether a press counts
    int Value = 0;
    int mValue = 0;
    int Min = 0;
    int Max = 0;

    void SetLabel() {}
};
