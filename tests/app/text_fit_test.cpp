// Every window of the program, opened as the program opens it, in the orange and the blue
// colour scheme: the text of each label, button and check box fits its control with the
// program's fonts, measured against the control's contents rectangle (for buttons and
// check boxes the part the style leaves for the text, beside the indicator and inside
// the frame).

#include "collections/MirrSnd.h"
#include "collections/writesnd.h"
#include "controls/DrawnControls.h"
#include "core/About.h"
#include "core/MessageBoxes.h"
#include "core/SelectKD.h"
#include "core/TransWin.h"
#include "editor/KDEDIT.h"
#include "editor/PanelColours.h"
#include "editor/VPiano.h"
#include "genetics/Gene.h"
#include "globals/GLB.h"
#include "globals/GlobalRecord.h"
#include "globals/PotMap.h"
#include "keyboard/StatWin.h"
#include "library/PatchView.h"
#include "library/StartupFixture.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/RenWin.h"
#include "midi/MIDI_IO.h"
#include "morph/S_H.h"
#include "morph/SPA.h"
#include "params/LabelModule.h"
#include "transfer/KDOSUP.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"
#include "transfer/M_UP.h"
#include "transfer/TransferModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {
// Texts the program cuts on purpose: window class, control name and why.
struct CutOnPurpose {
    const char *window;
    const char *control;
    const char *why;
};
constexpr CutOnPurpose CutOnPurposeTexts[] = {
    // The three MIDI flag boxes are as wide as their indicator: the "-" they carry is never
    // shown, the window paints each box's caption beside it.
    {"GLB", "ParRX", "caption painted beside the box"},
    {"GLB", "ParTx", "caption painted beside the box"},
    {"GLB", "ParLC", "caption painted beside the box"},
};

// Returns on the first entry whose window class and control name both match. The class is matched
// with QObject::inherits, so a window of a class derived from the named one is exempt too. The
// control name must match exactly.
bool cutOnPurpose(const QWidget *window, const QWidget *control)
{
    for (const CutOnPurpose &c : CutOnPurposeTexts)
        if (window->inherits(c.window) && control->objectName() == QLatin1String(c.control))
            return true;
    return false;
}

// The text as drawn: one "&" of a mnemonic gone, "&&" shown as "&".
QString shownText(const QString &text)
{
    // A "&" followed by another character is dropped and that character kept, so "A&&B&" becomes
    // "A&B&". The pair "&&" leaves one "&", and a final lone "&" stays because nothing follows it.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// What lines of text drawn with flags into room take beyond it, or nothing when they fit:
// the widest line's advance against the width, the ink of the first and the last line
// against the height.
QString overflow(const QFont &font, const QString &text, const QRect &room, int flags)
{
    // Width and height are judged separately. Across, the widest line's advance is compared with
    // the room's width. Down, the glyph ink of the first and last lines is compared with the
    // room's top and bottom.
    const QFontMetrics m(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, m.horizontalAdvance(line));
    // boundingRect places the text block inside room according to flags, so box.top() is where a
    // vertically centred block starts.
    const QRect box = m.boundingRect(room, flags, text);
    const int firstBaseline = box.top() + m.ascent();
    // Each line after the first lies one lineSpacing lower. For example, with box.top() 10, ascent
    // 12 and lineSpacing 15, two lines have baselines at 22 and 37.
    const int lastBaseline = firstBaseline + int(lines.size() - 1) * m.lineSpacing();
    // tightBoundingRect's top is negative for glyphs rising above the baseline. A top of -9 on the
    // first baseline of 22 puts the ink at row 13.
    int inkTop = firstBaseline + m.tightBoundingRect(lines.first()).top();
    int inkBottom = lastBaseline + m.tightBoundingRect(lines.last()).bottom();
    // A blank line has no ink to measure, so when any line is blank the ink rows are clamped into
    // the room. For such text only the width test can fail.
    for (const QString &line : lines)
        if (line.trimmed().isEmpty())
            inkTop = std::max(inkTop, room.top()), inkBottom = std::min(inkBottom, room.bottom());
    if (widest <= room.width() && inkTop >= room.top() && inkBottom <= room.bottom())
        return {};
    return QStringLiteral("needs %1 px across and ink rows %2..%3, has %4 x %5 at %6,%7")
        .arg(widest).arg(inkTop).arg(inkBottom).arg(room.width()).arg(room.height()).arg(room.left()).arg(room.top());
}

QString labelOverflow(const QLabel *l)
{
    // A label showing a pixmap, or with no text, has nothing to measure and passes.
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return {};
    // The room is the contents rectangle with the label's margin taken off each side.
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    // This mirrors QLabel's rule: a negative indent on a framed label means half the advance of
    // "x". On an unframed label a negative indent means no indent at all.
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // visualAlignment turns leading and trailing into left and right for the layout direction.
        // A centred label gets no indent on either side.
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    // AutoText counts as rich when Qt::mightBeRichText says so, the same test QLabel applies.
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        // With word wrap the document is laid out at the room's width, so its height includes the
        // wrapped lines. Without it, idealWidth is the whole unbroken line.
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        const QSizeF need(doc.idealWidth(), doc.size().height());
        if (need.width() <= room.width() && need.height() <= room.height())
            return {};
        return QStringLiteral("rich text needs %1 x %2, has %3 x %4")
            .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    }
    if (l->wordWrap()) {
        const QFontMetrics m(l->font());
        // The wrapped height alone cannot show a single word wider than the room, because such a
        // word is not broken. The widest word is therefore measured separately.
        const QRect box = m.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
        int word = 0;
        for (const QString &w : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            word = std::max(word, m.horizontalAdvance(w));
        if (box.height() <= room.height() && word <= room.width())
            return {};
        return QStringLiteral("wrapped needs %1 px down and %2 across, has %3 x %4")
            .arg(box.height()).arg(word).arg(room.width()).arg(room.height());
    }
    return overflow(l->font(), l->text(), room, int(l->alignment()));
}

QString buttonOverflow(const QAbstractButton *b)
{
    // The measured text has its mnemonic marks removed. opt.text below keeps the original text,
    // because the style works from the button's own text.
    const QString text = shownText(b->text());
    // A button whose caption is empty or only spaces passes.
    if (text.trimmed().isEmpty())
        return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect room;
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (auto *p = qobject_cast<const QPushButton *>(b)) {
        // The flat, default and auto-default features go into the option because styles may draw
        // extra frame for them. Extra frame changes the contents rectangle the style reports.
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // An icon sits at the left of the contents, so the text room starts after the icon's width
        // plus a 4 px gap.
        if (!opt.icon.isNull())
            room.setLeft(room.left() + opt.iconSize.width() + 4);
        flags |= Qt::AlignHCenter;
    } else if (qobject_cast<const QCheckBox *>(b)) {
        // For check boxes and radio buttons, the style's contents rectangle is the part beside the
        // indicator, which is where the caption is drawn.
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        flags |= Qt::AlignLeft;
    } else if (qobject_cast<const QRadioButton *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        flags |= Qt::AlignLeft;
    } else {
        // Any other button kind falls back to the widget's contents rectangle, with centred text.
        room = b->contentsRect();
        flags |= Qt::AlignHCenter;
    }
    return overflow(b->font(), text, room, flags);
}

// The indicator of a check box whole inside the control.
QString indicatorOverflow(const QCheckBox *b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // The indicator passes only when the style's indicator rectangle lies wholly inside the
    // widget's own rectangle.
    const QRect box = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b);
    if (b->rect().contains(box))
        return {};
    return QStringLiteral("indicator at %1,%2 %3 x %4 outside %5 x %6")
        .arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height()).arg(b->width()).arg(b->height());
}

// The drawn button's caption: "Arial" 11 px, centred across the face.
QString drawnButtonOverflow(const MSButton *b)
{
    if (b->Caption.trimmed().isEmpty())
        return {};
    // Only the width is tested. The caption is measured exactly as stored, with no mnemonic
    // handling.
    const int need = QFontMetrics(KdWindowKit::arialPx(11)).horizontalAdvance(b->Caption);
    if (need <= b->width())
        return {};
    return QStringLiteral("needs %1 px across, has %2").arg(need).arg(b->width());
}

// Every text of window's shown controls that does not fit, as "Window/control "text": why".
QStringList cutTexts(QWidget *window)
{
    QStringList found;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    // The window itself is measured as well, so a window that is itself a label or button is
    // covered.
    controls.prepend(window);
    for (QWidget *c : controls) {
        // Controls hidden inside the window are skipped even if the window is not yet shown. The
        // window itself never is skipped.
        if (!c->isVisibleTo(window) && c != window)
            continue;
        // An exempt control is skipped before any measurement, so none of its checks apply, the
        // indicator check included.
        if (cutOnPurpose(window, c))
            continue;
        QString text, problem;
        if (auto *l = qobject_cast<QLabel *>(c)) {
            text = l->text();
            problem = labelOverflow(l);
        } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            text = b->text();
            problem = buttonOverflow(b);
            // A check box's indicator is tested only when its text fits, so each control reports
            // at most one problem.
            if (problem.isEmpty())
                if (auto *box = qobject_cast<QCheckBox *>(c))
                    problem = indicatorOverflow(box);
        } else if (auto *d = qobject_cast<MSButton *>(c)) {
            text = d->Caption;
            problem = drawnButtonOverflow(d);
        }
        // A widget that is neither a label, a button nor a drawn button leaves problem empty and
        // is never reported.
        if (!problem.isEmpty())
            found << QStringLiteral("%1/%2 \"%3\": %4")
                         .arg(QString::fromLatin1(window->metaObject()->className()), c->objectName(), text, problem);
    }
    return found;
}

class TextFitTest : public ProgramStartTest {
protected:
    // The program's own pictures: the About window and the drawn controls as they show.
    void SetUp() override
    {
        // The variable is read before the base set-up and put back after it. The program then
        // still finds its pictures even if that set-up changes the variable.
        const QByteArray resources = qgetenv("KD_RESOURCES_DIR");
        ProgramStartTest::SetUp();
        qputenv("KD_RESOURCES_DIR", resources);
    }
    void TearDown() override
    {
        // The windows are deleted before the base tear-down runs.
        closeAll();
        ProgramStartTest::TearDown();
    }
    void closeAll()
    {
        // A QPointer reads as null once its window has been deleted elsewhere, and deleting null
        // does nothing. This is why windows opened twice, or closed by the program, are harmless
        // here.
        for (const QPointer<QWidget> &w : opened)
            delete w.data();
        opened.clear();
        // The main window is a single instance kept apart from opened, so it is deleted here on
        // its own.
        delete SingleWindow<MBANK>::existing();
    }
    // Shows a window, lets it settle and adds what does not fit to cut.
    void check(QWidget *w, const char *what)
    {
        // A failed ASSERT in a void helper returns from check only; the test goes on to the next
        // window.
        ASSERT_NE(w, nullptr) << what;
        // The window is recorded before it is shown, so it is deleted by closeAll even if its
        // measurement fails.
        opened << w;
        if (!w->isVisible())
            w->show();
        // Showing queues layout and polish events. Processing them first gives every control its
        // final size before anything is measured.
        QApplication::processEvents();
        for (const QString &c : cutTexts(w))
            cut << QStringLiteral("%1: %2").arg(QString::fromLatin1(what), c);
    }
    // This needs main to be set, so it is valid only after the main window has been taken in a
    // test.
    QAction *item(const char *name) { return main->menuItem(QString::fromLatin1(name)); }

    MBANK *main = nullptr;
    QList<QPointer<QWidget>> opened;
    // The problems found accumulate across every check and are reported and cleared once per
    // colour scheme.
    QStringList cut;
};
} // namespace

TEST_F(TextFitTest, EveryWindowsTextsFitTheirControlsInBothColourSchemes)
{
    // Scheme 0 is orange and scheme 1 is blue. Each scheme restarts the program and reopens every
    // window.
    for (int colour : {0, 1}) {
        SCOPED_TRACE(colour == 1 ? "blue" : "orange");
        start();
        // Fixing the available width at 1280 px keeps the main window's layout the same on any
        // screen.
        MBANK::availableWidth = [] { return 1280; };
        main = MBANK::instance();
        KdDisplay::SetPanelColour(colour);
        check(main, "main window");

        // The first start's question, and the program's own boxes with the texts they
        // show most often.
        check(SelectKD::instance(), "SelectKD");
        MesQ *q = MesQ::instance();
        q->setText(QStringLiteral("Would you like to save changes to the library?"));
        check(q, "question box");
        MesX *x = MesX::instance();
        x->setText(QStringLiteral("No Presets selected!"));
        check(x, "message box");

        main->PushButton1()->click();
        check(KDEDIT::existing(), "editing window");
        TransWin::ShowMe(KDEDIT::existing(), 5);
        check(TransWin::instance(), "transparency window");
        item("OptionsVPiano")->trigger();
        check(VPiano::existing(), "V-Piano");
        StatWin::instance()->showStatus(QStringLiteral("Note Velocity: 100"));
        check(StatWin::existing(), "StatWin");

        item("OptionsGenetics")->trigger();
        check(Gene::existing(), "genetics");
        item("OptionsMorpher")->trigger();
        check(S_H::existing(), "morpher");
        // Once expanded, the morpher shows more controls, so the same window is checked a second
        // time.
        S_H::existing()->MoreC_Action();
        check(S_H::existing(), "morpher expanded");
        main->PrgGrid()->selectRow(3);
        item("BankSingleParameterAdjustment")->trigger();
        check(SPA::existing(), "SPA");

        item("BankMirraneBanks")->trigger();
        check(MirrSnd::existing(), "Mirrane Banks");
        writesnd::instance()->Show();
        check(writesnd::existing(), "Write Preset");

        item("OptionsGlobalSettings")->trigger();
        check(GLB::instance(), "Global Settings");
        PotMap::instance()->ShowMe();
        check(PotMap::instance(), "Pot Map");
        item("mnuMS")->trigger();
        check(MIDI_IO::instance(), "MIDI Setup");

        item("mnuTR")->trigger();
        check(M_TRN::existing(), "transmit");
        item("mnuRC")->trigger();
        check(M_REC::existing(), "receive");
        check(KDOSUP::instance(), "OS updater choice");
        check(M_UP::instance(), "OS updater");

        item("mnuPatcgView")->trigger();
        check(PatchView::instance(), "Preset Viewer");
        RenWin::ShowMe(QStringLiteral("MBANKB"), A_____A::VOST_PRG[3].name(), 3);
        check(RenWin::instance(), "rename window");
        check(About::instance(), "About");

        // Both the problems and the windows are cleared, so the second scheme starts from freshly
        // made windows.
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        cut.clear();
        closeAll();
    }
}

// The texts the status and value labels take while the program runs, longest cases
// included (a 13-letter preset name, the highest slot and pacing, every global value).
TEST_F(TextFitTest, StatusAndValueTextsFitTheirLabels)
{
    start();
    // A label that is not found comes back as null and is stopped by the ASSERT further down.
    const auto label = [](QWidget *w, const char *name) { return w->findChild<QLabel *>(QString::fromLatin1(name)); };
    namespace T = TransferTexts;
    const QString longName = QStringLiteral("WWWWWWWWWWWWW");
    // Each label is paired with every text it can be given. The longest arguments are used: a
    // 13-letter name, slot 98, the highest pacing, the largest packet and a seven-digit count.
    std::vector<std::pair<QLabel *, QStringList>> cases = {
        {label(M_TRN::instance(), "Stat"),
         {T::InvalidRange, T::NoOutput, T::NoCollection, T::PresetsSent, T::transmiting(98, longName), T::skipped(98),
          T::stoppedAt(98)}},
        {label(M_TRN::instance(), "SSPanel1"), {T::pacing(TransferPacing::Max)}},
        {label(M_REC::instance(), "Stat"), {T::CheckMidi, T::Requesting, T::NoAnswer}},
        {label(M_REC::instance(), "SSPanel1"), {T::pacing(TransferPacing::Max)}},
        {label(M_UP::instance(), "Stat"), {T::TransmitingOs, T::NotValidOs, T::OsOutputFailed, T::loaded(9999999)}},
        {label(M_UP::instance(), "StatP"), {T::packetSize(OsImage::MaxPacket)}},
    };
    namespace GR = GlobalRecord;
    GLB *glb = GLB::instance();
    for (int field : {GR::AnalogMode, GR::MidiChanIn, GR::MidiChanOut, GR::KbdPriority, GR::TuneMode}) {
        QStringList texts;
        // Every value 0 to 127 is tried, and values without a label are left out.
        for (int v = 0; v < 128; ++v)
            if (const QString t = GR::ValLab(field, v); !t.isEmpty())
                texts << t;
        cases.push_back({glb->ParL(field), texts});
    }
    QStringList sources, divisions;
    // The LFO source and division labels are tried for values 0 to 63.
    for (int v = 0; v < 64; ++v) {
        if (const QString t = LabelModule::Lab_GlobLFOSrc(v); !t.isEmpty())
            sources << t;
        if (const QString t = LabelModule::Lab_GlobLFODiv(v); !t.isEmpty())
            divisions << t;
    }
    cases.push_back({glb->ParL(GR::LfoSourceLabel), sources});
    cases.push_back({glb->ParL(GR::LfoDivisionLabel), divisions});

    for (const auto &[l, texts] : cases) {
        ASSERT_NE(l, nullptr);
        // An empty list would let a label pass without being measured once.
        ASSERT_FALSE(texts.isEmpty()) << l->objectName().toStdString();
        // Each label's window is recorded so that TearDown deletes it.
        opened << l->window();
        for (const QString &t : texts) {
            // No events are processed between setting the text and measuring it, so the label is
            // measured at the size it already has.
            l->setText(t);
            const QString problem = labelOverflow(l);
            EXPECT_TRUE(problem.isEmpty()) << l->window()->metaObject()->className() << "/"
                                           << l->objectName().toStdString() << " \"" << t.toStdString()
                                           << "\": " << problem.toStdString();
        }
    }
}
