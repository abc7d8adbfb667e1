/*
 * Builds the bar's label table and runs its hit test and hover state, with no widget code.
 */
#include "editor/VostBarModel.h"

namespace VostBarModel {
Labels Initialize()
{
    Labels l;
    auto make = [](int type, int left, int top, int width, int height, const char *caption) {
        LabelObject o;
        o.Type = type;
        o.Left = left;
        o.Top = top;
        o.Width = width;
        o.Height = height;
        o.Caption = QString::fromLatin1(caption);
        return o;
    };
    l[Preset] = make(PresetBox, 12, 1, 270, 18, "U-000  ");
    l[Status] = make(StatusField, 280, 2, 330, 0, "");
    l[GlobalSetting] = make(PushButton, 610, 2, 120, 16, "Global Setting");
    // Placed 2 pixels right of Global Setting: 610 + 120 + 2 = 732.
    l[PotMap] = make(PushButton, l[GlobalSetting]->Left + l[GlobalSetting]->Width + 2, 2, 120, 16, "Pot Map");
    return l;
}

int FindButton(const Labels &labels, int x, int y)
{
    for (int i : {GlobalSetting, PotMap, Preset, Status}) {
        const auto &o = labels[i];
        // Edges do not count, and the status field's zero height means it is never hit.
        if (o && o->Left < x && x < o->Left + o->Width && o->Top < y && y < o->Top + o->Height)
            return i;
    }
    return -1;
}

HoverResult Hover::move(const Labels &labels, int x, int y)
{
    const int c = FindButton(labels, x, y);
    HoverResult r;
    // The same label as before, or none again, asks for no draw and no event.
    if (c == curM_)
        return r;
    // 0 means nothing is lit; every label index is positive, so each lit label is unlit here.
    if (curM_ > 0)
        r.draws.push_back({curM_, false});
    curM_ = 0;
    if (c >= 0) {
        curM_ = c;
        r.draws.push_back({c, true});
        // MouseOver is raised only when the pointer enters a new label.
        r.mouseOver = c;
    }
    return r;
}

HoverResult Hover::exit()
{
    HoverResult r;
    if (curM_ > 0)
        r.draws.push_back({curM_, false});
    curM_ = 0;
    return r;
}
} // namespace VostBarModel
