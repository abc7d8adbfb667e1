/*
 * Builds the two Write Preset pages on a shared base. buildTop makes the name field, the category
 * label and their captions, and each page adds its own lists, placed by CollectionRules from the
 * page's height. A category chosen from the pop-up goes to every WritePage in the window, so both
 * pages keep the same categX. The collection page acts only while the collection object is bound
 * to this page's lists. The user-bank page packs the current sound, names it, gives it a category,
 * transmits it to the chosen slot and refreshes the bank display.
 */
#include "collections/WritePages.h"

#include "collections/CollectionLists.h"
#include "collections/CollectionRules.h"
#include "collections/MirraneClass.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "library/Vost_Bank.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
using namespace KdWindowKit;

// Sets both WindowText and Text, so the same call works for labels and line edits, and forces the
// colours opaque. A backRole of -1 leaves the background alone.
void colours(QWidget *w, unsigned text, int backRole = -1, unsigned back = 0)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(0xFF000000u | text));
    p.setColor(QPalette::Text, QColor::fromRgb(0xFF000000u | text));
    if (backRole >= 0)
        p.setColor(QPalette::ColorRole(backRole), QColor::fromRgb(0xFF000000u | back));
    w->setPalette(p);
}

// Makes a caption label from Latin-1 text in 12 px Arial.
QLabel *label(QWidget *parent, const char *text, QRect r, unsigned colour)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(r);
    l->setFont(arialPx(12));
    colours(l, colour);
    return l;
}
} // namespace

void CategLabel::mousePressEvent(QMouseEvent *e)
{
    // The press is accepted, so it does not reach the parent widget.
    e->accept();
    if (onPress)
        onPress();
}

// ---- the shared upper half ----

WritePage::WritePage(QWidget *parent) : QWidget(parent) { resize(409, 488); }

// destinationTop is where the two pages differ: the collection page passes 62 and the user-bank
// page 61.
void WritePage::buildTop(int destinationTop, unsigned nameText, unsigned nameBack, unsigned labelColour)
{
    sper_ = new QLineEdit(this);
    sper_->setObjectName(QStringLiteral("sper"));
    sper_->setGeometry(100, 0, 288, 24);
    sper_->setFont(arialPx(14, true));
    sper_->setToolTip(QStringLiteral("Enter new patch name here"));
    sper_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colours(sper_, nameText, QPalette::Base, nameBack);
    label(this, "New Name:", {20, 4, 70, 16}, 0xF4F4F4)->setObjectName(QStringLiteral("Label3"));
    label(this, "Destination:", {20, destinationTop, 72, 15}, labelColour)->setObjectName(QStringLiteral("Label1"));
    categ_ = new CategLabel(QStringLiteral("Category"), this);
    categ_->setObjectName(QStringLiteral("Categ"));
    categ_->setGeometry(155, 29, 155, 22);
    categ_->setFont(arialPx(12, true));
    // In dark appearance the label keeps the default label colour.
    if (!darkAppearance(this))
        colours(categ_, 0xFF9200);
    categ_->onPress = [this] { Categ_MouseDown(); };
    label(this, "Program Category:", {20, 29, 115, 22}, labelColour)->setObjectName(QStringLiteral("Categ11"));
}

void WritePage::setCategory(std::int64_t category)
{
    // categX keeps the value even when it is out of range. Only 0 to 127 get a label text, so -1
    // leaves categX at -1 and the label empty.
    categX = int(category);
    categ_->setText(category >= 0 && category < 128 ? A_____A::CatLabel[category] : QString());
}

void WritePage::Categ_MouseDown()
{
    // A negative result means nothing was chosen, and the category stays as it was.
    const int c = Mirrane_Module::PopAssignCat();
    if (c < 0)
        return;
    // Every WritePage in the window gets the category, so switching pages keeps it.
    for (WritePage *page : window()->findChildren<WritePage *>())
        page->setCategory(c);
}

// ---- the collection page ----

WriteMirraneContainer::WriteMirraneContainer(QWidget *parent) : WritePage(parent)
{
    setObjectName(QStringLiteral("WriteMirr"));
    buildTop(62, 0xFDFDFD, 0x080808, 0xF7F7F7);
    combo_Prog_ = new List_BoxClass(this, {38, 200, 0});
    combo_Prog_->setObjectName(QStringLiteral("Combo_Prog"));
    // Extended selection lets several preset rows be selected at once.
    combo_Prog_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    combo_Prog_->setGeometry(20, 168, 368, 254);
    combo_Bank_ = new MirraneBankListClass(this);
    combo_Bank_->setObjectName(QStringLiteral("Combo_Bank"));
    combo_Bank_->setGeometry(100, 60, 288, 106);
    // Both handlers act only while the collection is bound to this page's lists, so changes made
    // while another window holds them are ignored.
    combo_Bank_->onChange = [this] { Combo_Bank_Change(); };
    combo_Prog_->onChange = [this] { Combo_Prog_Change(); };
    resizeMe();
}

void WriteMirraneContainer::Combo_Bank_Change()
{
    MirraneClass *m = FileH::MrC.get();
    if (m && m->LIST_BANK == combo_Bank_->adapter())
        m->Select_Bank();
}

void WriteMirraneContainer::Combo_Prog_Change()
{
    MirraneClass *m = FileH::MrC.get();
    if (m && m->LIST_PROG == combo_Prog_->adapter())
        m->mirr_PROG = combo_Prog_->ListIndex();
}

bool WriteMirraneContainer::action()
{
    MirraneClass *m = FileH::MrC.get();
    // False, with nothing stored, when there is no collection or it is bound to another window's
    // lists.
    if (!m || m->LIST_PROG != combo_Prog_->adapter())
        return false;
    return m->EXE_AddCurrentProg(sper_->text(), categX, false);
}

void WriteMirraneContainer::resizeMe()
{
    const CollectionRules::WritePagePlaces p = CollectionRules::collectionPagePlaces(height());
    // The bank list keeps its top and width and takes its height from the rule. The preset list
    // starts at the bank list's bottom: with a top of 60 and a height of 106, at y 166.
    combo_Bank_->setGeometry(combo_Bank_->x(), combo_Bank_->y(), combo_Bank_->width(), p.bankHeight);
    combo_Prog_->setGeometry(combo_Prog_->x(), combo_Bank_->y() + p.bankHeight, combo_Prog_->width(),
                             std::max(p.progHeight, 2));
    combo_Prog_->setVisible(p.progShown);
}

void WriteMirraneContainer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    resizeMe();
}

// ---- the user-bank page ----

WriteProgContainer::WriteProgContainer(QWidget *parent) : WritePage(parent)
{
    setObjectName(QStringLiteral("WriteProg"));
    buildTop(61, 0xF5F5F5, 0x0C0C0C, 0xF4F4F4);
    combo_PRG_ = new List_BoxClass(this, {40, 160, 0});
    combo_PRG_->setObjectName(QStringLiteral("Combo_PRG"));
    combo_PRG_->setSelectionMode(QAbstractItemView::SingleSelection);
    combo_PRG_->setGeometry(20, 165, 368, 327);
    // Raised, so the category label is drawn above the preset list.
    categ_->raise();
    // One row per user slot: the label zero-pads the index to two digits (7 gives "P-07"), then
    // the stored name and category.
    for (int i = 0; i < 100; ++i)
        combo_PRG_->adapter()->addRow({QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0')),
                                       A_____A::VOST_PRG[i].trimName(), A_____A::VOST_PRG[i].Category()});
    resizeMe();
}

bool WriteProgContainer::Action()
{
    const int slot = combo_PRG_->ListIndex();
    // No selection (-1) or any index outside 0 to 99 returns false before anything changes.
    if (slot < 0 || slot > 99)
        return false;
    // The current slot is set before the record is built and sent.
    A_____A::Cur_PRG = slot;
    Vost_Prog record;
    record.Data = KD_Module::PackVost();
    record.SetName(sper_->text());
    record.SetCat(categX);
    (void)KD_Module::Transmit_Preset(record, slot);
    Vost_Bank_Module::Bank_DisplayAll();
    MainWindowView::current().selectBankSlot(slot);
    return true;
}

void WriteProgContainer::resizeMe()
{
    const CollectionRules::WritePagePlaces p = CollectionRules::userBankPagePlaces(height());
    // The list keeps its x and width; its top and height come from the rule, with a height of at
    // least 2 px.
    combo_PRG_->setGeometry(combo_PRG_->x(), p.progTop, combo_PRG_->width(), std::max(p.progHeight, 2));
    combo_PRG_->setVisible(p.progShown);
}

void WriteProgContainer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    resizeMe();
}

void WriteProgContainer::paintEvent(QPaintEvent *)
{
    // This page erases its background before drawing (the window's colour).
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0A0A0A));
}
