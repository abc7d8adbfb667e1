/*
 * Builds the collection panel from a row table, hooks its lists and buttons to the shared
 * collection object FileH::MrC, and lays the lists out by CollectionRules whenever the panel's
 * height changes. SwitchMirr sets MrC's ACTIVE flag and shows either the bank list or the factory
 * list. The hidden list is also moved to x -2000, and ResizeMe keeps each list's x, so it stays
 * off the panel. Another window can bind the collection to its own lists, so every list calls
 * ensureOwnLists before use to bind the collection back to this panel's adapters. Every handler
 * does nothing while MrC is null.
 */
#include "collections/Mirrane_control.h"

#include "collections/CollectionLists.h"
#include "collections/CollectionRules.h"
#include "collections/MirraneClass.h"
#include "core/CoreWindowKit.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
using namespace KdWindowKit;
// Gives a list class the parent-only factory signature that the row table expects of each control.
template <class W>
QWidget *makeList(QWidget *parent)
{
    return new W(parent);
}

// In creation order; the lists' vertical places are the layout rule's.
const Row PanelRows[] = {
    {"Combo_Prog", makeList<MirraneProgListClass>, nullptr, {10, 203, 445, 254}, ArialPx(11)},
    {"Combo_Bank", makeList<MirraneBankListClass>, nullptr, {10, 64, 445, 106}, SystemPx(12)},
    {"Stat", make<QLabel>, "-", {10, 25, 543, 16}, SystemPx(11)},
    {"FacList", makeList<MirraneBankListClass>, nullptr, {-2000, 64, 445, 106}, SystemPx(12)},
    {"LabelB", make<QLabel>, "Banks:", {10, 50, 106, 20}, ArialPx(12)},
    {"LabelP", make<QLabel>, "Programs:", {10, 176, 106, 20}, ArialPx(12)},
    {"ButMirraneBanks", make<QPushButton>, "MIRRANE BANKS", {10, 3, 145, 18}, SystemPx(11)},
    {"But_Factory", make<QPushButton>, "FACTORY BANKS", {158, 3, 145, 18}, SystemPx(11)},
    {"But_Edit", make<QPushButton>, "EDIT", {407, 3, 54, 18}, SystemPx(11)},
};

void textColour(QWidget *w, QRgb c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(c));
    w->setPalette(p);
}
} // namespace

Mirrane_control::Mirrane_control(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PCON"));
    resize(465, 476);
    // The status line is cleared one second after its latest text; the timer is single-shot, so it
    // fires once per start.
    timerStat_.setSingleShot(true);
    timerStat_.setInterval(1000);
    connect(&timerStat_, &QTimer::timeout, this, &Mirrane_control::TimerStat_Action);
    const Controls c = build(this, PanelRows);
    combo_Prog_ = c.get<MirraneProgListClass>("Combo_Prog");
    combo_Bank_ = c.get<MirraneBankListClass>("Combo_Bank");
    stat_ = c.get<QLabel>("Stat");
    facList_ = c.get<MirraneBankListClass>("FacList");
    labelB_ = c.get<QLabel>("LabelB");
    labelP_ = c.get<QLabel>("LabelP");
    butMirraneBanks_ = c.get<QPushButton>("ButMirraneBanks");
    but_Factory_ = c.get<QPushButton>("But_Factory");
    but_Edit_ = c.get<QPushButton>("But_Edit");
    // The factory list is a bank list marked as factory. It stays hidden until the factory view is
    // chosen.
    facList_->factory = true;
    facList_->hide();
    textColour(stat_, 0xFFFFFF);
    textColour(labelB_, 0xF7F7F7);
    textColour(labelP_, 0xF7F7F7);
    for (QPushButton *b : {butMirraneBanks_, but_Factory_, but_Edit_})
        b->setAutoDefault(false);

    // Status text from the preset list restarts the timer, so each new message stays up a full
    // second.
    combo_Prog_->updateStatus = [this](const QString &t) { Combo_Prog_updateStatus(t); };
    // All three lists bind the collection back to this panel before they are used, so a list taken
    // by another window works here again.
    for (CollectionList *l : std::initializer_list<CollectionList *>{combo_Prog_, combo_Bank_, facList_})
        l->beforeUse = [this] { ensureOwnLists(); };
    combo_Bank_->onChange = [this] { Combo_Bank_Change(); };
    facList_->onChange = [this] { FacList_Change(); };
    connect(butMirraneBanks_, &QPushButton::clicked, this, &Mirrane_control::ButMirraneBanks_Action);
    connect(but_Factory_, &QPushButton::clicked, this, &Mirrane_control::But_Factory_Action);
    connect(but_Edit_, &QPushButton::clicked, this, &Mirrane_control::But_Edit_Action);
    // The factory list is filled once, at construction, with its fixed names.
    FacList_Open();
}

void Mirrane_control::TimerStat_Action() { stat_->setText(QString()); }

void Mirrane_control::Combo_Prog_updateStatus(const QString &text)
{
    timerStat_.start();
    stat_->setText(text);
}

void Mirrane_control::Combo_Bank_Change()
{
    if (FileH::MrC)
        FileH::MrC->Select_Bank();
}

void Mirrane_control::FacList_Change()
{
    if (FileH::MrC)
        FileH::MrC->Change_FactoryList(facList_->ListIndex());
}

void Mirrane_control::FacList_Open()
{
    // Three rows, 0 to 2, with a blank first cell; the row index is what FacList_Change passes to
    // Change_FactoryList.
    for (int r = 0; r < 3; ++r)
        facList_->adapter()->addRow({QString(), MirraneClass::factoryName(r)});
}

void Mirrane_control::But_Edit_Action()
{
    // Binds first, so Send_and_edit works on this panel's lists and their selection.
    ensureOwnLists();
    if (FileH::MrC)
        FileH::MrC->Send_and_edit();
}

void Mirrane_control::Event_Open()
{
    if (FileH::MrC)
        FileH::MrC->populate(combo_Bank_->adapter(), combo_Prog_->adapter());
    SwitchMirr(true);
    ResizeMe();
}

void Mirrane_control::ResizeMe()
{
    // The bank list and the factory list take the same place, so switching views keeps the layout.
    const CollectionRules::PanelPlaces p = CollectionRules::panelPlaces(height());
    labelB_->move(labelB_->x(), 50);
    combo_Bank_->setGeometry(combo_Bank_->x(), p.bankTop, 445, p.bankHeight);
    facList_->setGeometry(facList_->x(), p.bankTop, 445, p.bankHeight);
    labelP_->move(labelP_->x(), p.labelPTop);
    // The preset list keeps a height of at least 2 px, even when the rule hides it.
    combo_Prog_->setGeometry(combo_Prog_->x(), p.progTop, 445, std::max(p.progHeight, 2));
    combo_Prog_->setVisible(p.progShown);
}

void Mirrane_control::SwitchMirr(bool mirrane)
{
    MirraneClass *m = FileH::MrC.get();
    if (m)
        m->ACTIVE = mirrane;
    combo_Prog_->move(10, combo_Prog_->y());
    // The shown list is put just under the "Banks:" label; with the label at y 50 and 20 px high,
    // that is y 70. ResizeMe at the end then sets its vertical place by the rule.
    const int top = labelB_->y() + labelB_->height();
    // Refills the lists only when another window holds them, before the view's selection is
    // applied.
    if (m && !ownsLists())
        m->populate(combo_Bank_->adapter(), combo_Prog_->adapter());
    if (mirrane) {
        facList_->hide();
        facList_->move(-2000, facList_->y());
        combo_Bank_->move(combo_Prog_->x(), top);
        combo_Bank_->show();
        if (m)
            m->Select_Bank();
    } else {
        combo_Bank_->hide();
        combo_Bank_->move(-2000, combo_Bank_->y());
        facList_->move(combo_Prog_->x(), top);
        facList_->show();
        if (m)
            m->Change_FactoryList(0);
    }
    combo_Prog_->show();
    // Listeners hear the switch before the panel is laid out again.
    emit Switch_Panels();
    ResizeMe();
}

int Mirrane_control::getParentLeft() const { return window() ? window()->geometry().x() : 0; }
int Mirrane_control::getParentTop() const { return window() ? window()->geometry().y() : 0; }

bool Mirrane_control::ownsLists() const
{
    MirraneClass *m = FileH::MrC.get();
    // The panel owns the lists only when both the bank list and the preset list are bound to its
    // adapters.
    return m && m->LIST_BANK == combo_Bank_->adapter() && m->LIST_PROG == combo_Prog_->adapter();
}

bool Mirrane_control::ensureOwnLists()
{
    MirraneClass *m = FileH::MrC.get();
    if (!m || ownsLists())
        return false;
    // In the mirrane view, populate binds and refills both lists, so no selection is carried over.
    if (m->ACTIVE) {
        m->populate(combo_Bank_->adapter(), combo_Prog_->adapter());
        return true;
    }
    // The factory view keeps the preset selection: the rows are read before the lists are bound
    // and reloaded, then selected again.
    const QList<int> rows = combo_Prog_->adapter()->selectedRows();
    m->LIST_BANK = combo_Bank_->adapter();
    m->LIST_PROG = combo_Prog_->adapter();
    // A negative factoryRow (none chosen) falls back to set 0.
    m->Change_FactoryList(m->factoryRow < 0 ? 0 : m->factoryRow);
    if (!rows.isEmpty()) {
        combo_Prog_->adapter()->selectOnly(rows.first());
        for (int r : rows)
            combo_Prog_->adapter()->addToSelection(r);
        // Selecting from code raises no change handler, so mirr_PROG is set here to the lowest
        // selected row.
        m->mirr_PROG = combo_Prog_->adapter()->listIndex();
    }
    return true;
}

void Mirrane_control::paintEvent(QPaintEvent *)
{
    // In dark appearance nothing is painted, so the default background shows; otherwise the panel
    // is filled near-black.
    if (KdWindowKit::darkAppearance(this))
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0B0B0B));
}

void Mirrane_control::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}
