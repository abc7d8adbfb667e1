// The main window's layout as data: the frame, one row per control in creation order, and
// the bindings of the control events to the window's methods.

#include "mainwindow/MBANK.h"

#include "controls/DrawnControls.h"
#include "core/CoreWindowKit.h"
#include "core/IntroCon.h"
#include "core/Pictures.h"
#include "core/TextBound.h"
#include "core/Utf8BoundValidator.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/MBANKLayout.h"
#include "mainwindow/ModeTimer.h"
#include "panel/KD_Class.h"

#include <QLineEdit>
#include <QPainter>

namespace MBANKLayout {
namespace {
// Fills only the given fields; every other Row field keeps its default.
Row single(const char *name, Kind kind, QRect rect, const char *text = nullptr, int px = 0)
{
    Row r;
    r.name = name;
    r.kind = kind;
    r.rect = rect;
    r.text = text;
    r.fontPx = px;
    return r;
}

// Timers have no rectangle, only a period and a run mode.
Row timer(const char *name, int period, int mode)
{
    Row r = single(name, Kind::Timer, {});
    r.period = period;
    r.runMode = mode;
    return r;
}

// Rows 0 to 23 stack 16 px apart from 316, so row 5 sits at 396. Rows 24 to 31 take their tops
// from lowTops, which are unevenly spaced. Row 0 sits one pixel further left and uses a 13 px bold
// font; the rest use 12 px.
Row catN(int i)
{
    static const int lowTops[8] = {715, 731, 747, 763, 779, 789, 805, 821};
    Row r = single("CatN", Kind::CatN, QRect(i == 0 ? 413 : 414, i < 24 ? 316 + 16 * i : lowTops[i - 24], 158, 15), "-",
                   i == 0 ? 13 : 12);
    r.index = i;
    r.bold = i == 0;
    return r;
}

// Count tops follow 318 plus 16 times the index for rows below 24. Row 24 alone is shifted one
// pixel left.
Row catNu(int i)
{
    static const int lowTops[8] = {712, 733, 749, 765, 781, 791, 807, 823};
    Row r = single("CatNu", Kind::CatNu, QRect(i == 24 ? 585 : 586, i < 24 ? 318 + 16 * i : lowTops[i - 24], 34, 13), "-", 11);
    r.index = i;
    return r;
}

// The table is read by button index, not creation order; for example, index 1 is LOAD at (7, 2),
// 70 px wide. Every button is 20 px high with an 11 px font.
Row pushBB(int i)
{
    struct B { int l, t, w; const char *caption, *tip; };
    static const B b[8] = {
        {663, 318, 122, "ADD PRESET", "Add Current Preset"}, {7, 2, 70, "LOAD", "Load Bank from File"},
        {80, 2, 70, "SAVE", "Save Bank to file"},            {226, 2, 70, "RECEIVE", "Receive Bank from Dorran"},
        {153, 2, 70, "TRANSMIT", "Send Bank to Dorran"},     {857, 318, 60, "LOAD", "Load Library from file"},
        {920, 318, 60, "SAVE", "Save Library As"},           {794, 318, 60, "NEW", "New Library"},
    };
    Row r = single("PushBB", Kind::PushBB, QRect(b[i].l, b[i].t, b[i].w, 20), b[i].caption, 11);
    r.index = i;
    r.tooltip = b[i].tip;
    return r;
}
} // namespace

// The table is built once, on the first call, and its order is the order in which the window
// creates its controls.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = [] {
        std::vector<Row> t;
        t.push_back(single("AutoA", Kind::CheckBox, {147, -56, 15, 14}, "", 10));
        t.push_back(timer("TimerReq", 30, 0));
        // Count labels 15 down to 0 come first, then Stat, then names 15 down to 0. Labels 16 to
        // 31 come later, each count label followed by its name label.
        for (int i = 15; i >= 0; --i)
            t.push_back(catNu(i));
        Row stat = single("Stat", Kind::Label, {7, 572, 320, 13}, "-", 10);
        stat.centred = true;
        t.push_back(stat);
        for (int i = 15; i >= 0; --i)
            t.push_back(catN(i));
        t.push_back(single("LibGrid", Kind::LibGrid, {663, 344, 315, 464}));
        t.push_back(single("PrgGrid", Kind::PrgGrid, {7, 29, 334, 535}));
        Row edit = single("PushButton1", Kind::PushButton, {534, 2, 70, 20}, "EDIT", 11);
        edit.tooltip = "Edit Current Preset";
        t.push_back(edit);
        t.push_back(single("AutoL", Kind::CheckBox, {267, -56, 15, 14}, "", 10));
        // The bank and library buttons are created in this order, not in index order.
        for (int i : {0, 4, 1, 2, 3, 7, 5, 6})
            t.push_back(pushBB(i));
        Row ss = single("SSCommand1", Kind::SSCommand1, {627, 318, 30, 14}, " ", 12);
        ss.index = 2;
        t.push_back(ss);
        for (int i = 16; i <= 31; ++i) {
            t.push_back(catNu(i));
            t.push_back(catN(i));
        }
        // The category editor starts hidden and appears only over a label being renamed.
        Row editCat = single("EditCat", Kind::LineEdit, {1135, 580, 80, 22}, "", 12);
        editCat.hidden = true;
        t.push_back(editCat);
        t.push_back(timer("TimerKB", 40, 0));
        t.push_back(single("KDC", Kind::Panel, {663, 2, 600, 310}));
        t.push_back(timer("PArMIDITimer", 10, 2));
        t.push_back(single("StaticText1", Kind::Label, {167, -59, 94, 20}, "Use loaded data", 11));
        t.push_back(single("StaticText4", Kind::Label, {285, -59, 89, 20}, " Auto Dump", 11));
        t.push_back(timer("ArpTimer", 10, 0));
        t.push_back(timer("TimerIntr", 200, 0));
        t.push_back(single("ArrowToLib", Kind::ArrowRight, {356, 318, 34, 140}));
        t.push_back(single("ArrowToBank", Kind::ArrowLeft, {356, 478, 34, 140}));
        t.push_back(single("CatArr", Kind::Canvas, {395, 319, 12, 12}));
        Row intro = single("IntroPanel", Kind::Intro, {-58, 100, 33, 52});
        intro.hidden = true;
        t.push_back(intro);
        t.push_back(timer("TimerED", 1000, 0));
        t.push_back(single("PushMIRR", Kind::PushButton, {316, 2, 125, 20}, "MIRRANE BANKS", 11));
        t.push_back(single("PushButton2", Kind::PushButton, {461, 2, 70, 20}, "MIDI", 11));
        return t;
    }();
    return table;
}

namespace {
// The category marker: the picture, where there is one.
class MarkerCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws the picture unscaled at the corner; with a null picture the canvas stays empty.
    void paintEvent(QPaintEvent *) override
    {
        const QPixmap &pic = _x_libarr::libarr();
        if (pic.isNull())
            return;
        QPainter p(this);
        p.drawPixmap(0, 0, pic);
    }
};

// A null text leaves the widget untouched, while an empty string clears it. Labels are tried
// first, then buttons, then line edits; any other widget ignores the text.
void setText(QWidget *w, const char *text)
{
    if (!text)
        return;
    const QString t = QString::fromUtf8(text);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(t);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(t);
}
} // namespace

// Timers are owned by owner rather than content and skip all widget setup. The panel receives its
// rectangle in its constructor, so setGeometry is skipped for it. Because the font is set before
// setCaptionFont, a category name's full-size font is the layout's font, for example 13 px bold
// for category 0.
QObject *create(const Row &row, QWidget *content, QObject *owner)
{
    QWidget *w = nullptr;
    switch (row.kind) {
    case Kind::Timer:
        return new ModeTimer(row.name, row.period, 0, owner);
    case Kind::CheckBox: w = new QCheckBox(content); break;
    case Kind::Label: {
        auto *l = new QLabel(content);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        w = l;
        break;
    }
    case Kind::CatN: {
        auto *l = new MBANK_CatN(row.index, content);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w = l;
        break;
    }
    case Kind::CatNu: {
        auto *l = new MBANK_CatNu(row.index, content);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
    }
    case Kind::PrgGrid: w = new ProgListClass(content); break;
    case Kind::LibGrid: w = new LibListClass(content); break;
    case Kind::PushButton: w = new QPushButton(content); break;
    case Kind::PushBB: w = new MBANK_PushBB(row.index, content); break;
    case Kind::SSCommand1: {
        auto *b = new MBANK_SSCommand1(row.index, content);
        // Without its picture the button keeps its caption alone.
        const QPixmap &icon = _x_ArrowRedLeft::ArrowRedLeft();
        if (!icon.isNull()) {
            b->setIcon(QIcon(icon));
            b->setIconSize(icon.size());
        }
        b->setFocusPolicy(Qt::NoFocus);
        w = b;
        break;
    }
    case Kind::LineEdit: {
        auto *e = new QLineEdit(content);
        // The length limit is wide; the validator enforces the real bound, which counts UTF-8
        // bytes.
        e->setMaxLength(32767);
        // The category name is read back from the settings file under the name bound.
        e->setValidator(new Utf8BoundValidator(KdTextBound::NameBytes, e));
        e->setAlignment(Qt::AlignLeft);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFFF; color: #000000; }"));
        w = e;
        break;
    }
    case Kind::Panel: {
        auto *p = new KD_Class(true, 10, row.rect, content);
        p->setFocusPolicy(Qt::NoFocus);
        w = p;
        break;
    }
    case Kind::ArrowLeft: w = new ArrowButton(0, content); break;
    case Kind::ArrowRight: w = new ArrowButton(1, content); break;
    case Kind::Canvas: w = new MarkerCanvas(content); w->setFocusPolicy(Qt::NoFocus); break;
    case Kind::Intro: w = new IntroCon(content); break;
    }
    w->setObjectName(QString::fromLatin1(row.name));
    setText(w, row.text);
    if (row.kind != Kind::Panel)
        w->setGeometry(row.rect);
    if (row.fontPx > 0)
        w->setFont(KdWindowKit::systemFontPx(int(row.fontPx), row.bold));
    if (row.kind == Kind::CatN)
        static_cast<MBANK_CatN *>(w)->setCaptionFont(w->font());
    if (row.tooltip)
        w->setToolTip(QString::fromUtf8(row.tooltip));
    // Hiding comes last, after the geometry and text are already in place.
    if (row.hidden)
        w->hide();
    return w;
}
} // namespace MBANKLayout
