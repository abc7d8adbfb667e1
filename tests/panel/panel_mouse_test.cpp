// Synthetic Qt events on real panels in a window, down to the bytes sent and the status
// label; one test opens each field's real menu and chooses its entries by their text.

#include "PanelInputSupport.h"

#include "core/QtDialogs.h"
#include "panel/KD_Class.h"
#include "panel/PanelInteraction.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {
// Sends a mouse event synchronously. The global position is mapped from the local point, so code
// reading either one sees the same pointer.
void mouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Sends a wheel event and reports whether the panel accepted it. The event starts unaccepted, so a
// panel that ignores it returns false. The Qt constructor takes the pixel delta before the angle
// delta.
bool wheel(QWidget *w, QPointF at, QPoint angle, QPoint pixels = {})
{
    QWheelEvent e(at, w->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    e.setAccepted(false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}
} // namespace

// Two panels share one window: a compact one, hidden before the window is shown and resized to
// 600, and a wide one resized to 1016. Each resize runs after the window is shown.
class PanelMouse : public PanelsFixture {
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        window.resize(1016, 700);
        compact = new KD_Class(true, 10, QRect(0, 0, 600, 310), &window);
        wide = new KD_Class(false, 10, QRect(0, 19, 601, 317), &window);
        compact->hide();
        window.show();
        wide->Resize(1016);
        compact->Resize(600);
        showOn(*compact, *wide);
    }
    QWidget window;
    KD_Class *compact = nullptr;
    KD_Class *wide = nullptr;
};

TEST_F(PanelMouse, PressDragReleaseAndWheelReachTheSynthesizer)
{
    const VornCnt &r = *wide->ParC(73);
    const QPointF c(r.Left + r.Width / 2 + 0.7, r.Top + r.Width / 2 + 0.7);   // fractions fall to the pixel
    mouse(wide, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(wide->pressClaimed());
    // Dragging far left, past the window edge, moves the knob only as far as 12670, and nothing is
    // sent while the drag lasts.
    mouse(wide, QEvent::MouseMove, c + QPointF(-2000, -0.7), Qt::NoButton, Qt::LeftButton);   // outside the window
    EXPECT_EQ(r.Value, 12670);
    EXPECT_TRUE(midi.sent.isEmpty());
    // Release sends one controller message. The parameter is stored inverted (65535 − 12670) while
    // the control keeps the shown value, and the status line gives name and value.
    mouse(wide, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ccs().size(), 1);
    EXPECT_EQ(KD_Module::get_MParV(73), 65535 - 12670);
    EXPECT_EQ(editStatus.last(), "Osc 2 Freq: 12670");

    // Other buttons, and moves and releases without a claimed press, do nothing.
    midi.sent.clear();
    // A right-button press, move and release, followed by a left release with no claimed press,
    // must leave the value and the MIDI output alone.
    mouse(wide, QEvent::MouseButtonPress, c, Qt::RightButton, Qt::RightButton);
    mouse(wide, QEvent::MouseMove, c + QPointF(30, 0), Qt::NoButton, Qt::RightButton);
    mouse(wide, QEvent::MouseButtonRelease, c, Qt::RightButton, Qt::NoButton);
    mouse(wide, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(r.Value, 12670);

    // A double-click is a second press: the switch toggles twice.
    const QPoint glide = centre(*wide, 200);
    const std::int64_t was = KD_Module::get_MParV(200);
    mouse(wide, QEvent::MouseButtonPress, glide, Qt::LeftButton, Qt::LeftButton);
    mouse(wide, QEvent::MouseButtonRelease, glide, Qt::LeftButton, Qt::NoButton);
    // The double-click event counts as another press. Press, release, double-click, release
    // therefore toggles 200 twice, back to where it started, and sends two messages.
    mouse(wide, QEvent::MouseButtonDblClick, glide, Qt::LeftButton, Qt::LeftButton);
    mouse(wide, QEvent::MouseButtonRelease, glide, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(KD_Module::get_MParV(200), was);
    EXPECT_EQ(ccs().size(), 2);

    // The wheel steps the hovered control; pixel deltas count when there is no angle.
    midi.sent.clear();
    mouse(wide, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
    // Hovering chose the knob, so a wheel event aimed at 5,5 still steps it; one notch of 120 adds
    // 256.
    EXPECT_TRUE(wheel(wide, QPointF(5, 5), QPoint(0, 120)));
    EXPECT_EQ(r.Value, 12670 + 256);
    // With no angle delta, a pixel delta of −4 counts as one step down, back to 12670.
    EXPECT_TRUE(wheel(wide, c, QPoint(), QPoint(0, -4)));
    EXPECT_EQ(r.Value, 12670);
    // An event with no delta at all is refused; only the two accepted steps sent messages.
    EXPECT_FALSE(wheel(wide, c, QPoint(), QPoint()));
    EXPECT_EQ(ccs().size(), 2);
    // Once the pointer hovers the LCD, the wheel is refused even though the event's position lies
    // over the knob.
    mouse(wide, QEvent::MouseMove, QPointF(wide->LCD_Left + 3, wide->LCD_top + 3), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(wheel(wide, c, QPoint(0, 120)));
}

TEST_F(PanelMouse, PointerVanishesOverAnEnvelopePointAndTheDisplayOpensRename)
{
    const EnvelopSM &g = wide->EnvV;
    const QPointF point(g.left + g.XX[1], g.top + g.YY[1]);
    mouse(wide, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    // Hovering an envelope point hides the pointer, and moving off clears the panel's own cursor.
    EXPECT_EQ(wide->cursor().shape(), Qt::BlankCursor);
    mouse(wide, QEvent::MouseMove, QPointF(g.left - 20, g.top - 20), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(wide->testAttribute(Qt::WA_SetCursor));

    // Dragging the attack point sends while it moves and nothing on release.
    const std::int64_t before = 65535 - KD_Module::get_MParV(43);
    // The drag direction keeps away from the ends: above 32768 it moves left, otherwise right.
    // That way 4 pixels always change the value by 4 × 256.
    const QPointF by(before > 32768 ? -4 : 4, 0);
    mouse(wide, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    mouse(wide, QEvent::MouseMove, point + by, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(65535 - KD_Module::get_MParV(43), before + 256 * int(by.x()));
    // The envelope sends during the move and nothing on release, whereas the knob above sent only
    // on release.
    EXPECT_EQ(ccs().size(), 1);
    mouse(wide, QEvent::MouseButtonRelease, point + by, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ccs().size(), 1);

    // A click on the compact panel's LCD opens rename with the default name plus the truncated
    // MParV[38], and sends nothing.
    const QPointF lcd(compact->LCD_Left + 8, compact->LCD_top + 8);
    mouse(compact, QEvent::MouseButtonPress, lcd, Qt::LeftButton, Qt::LeftButton);
    mouse(compact, QEvent::MouseButtonRelease, lcd, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(rename.calls, QStringList{"KDEDIT Default " + QString::number(KD_Module::truncToInt(A_____A::MParV[38]))});
    EXPECT_EQ(ccs().size(), 1);
}

// The real menu: each entry of each field, chosen by its text.
TEST_F(PanelMouse, RealMenusOpenFromEachFieldAndEveryEntryCanBeChosen)
{
    // With the real Qt dialogs installed, a press opens a real QMenu; the scripted dialogs are put
    // back at the end.
    QtDialogs qt;
    Dialogs::install(&qt);
    for (std::int64_t id : {206, 211, 212, 214, 551, 552, 553, 604, 605, 606, 607, 608}) {
        const std::vector<KdPanel::MenuEntry> entries = KdPanel::menuEntries(id);
        for (const KdPanel::MenuEntry &e : entries) {
            QStringList seen;
            // The press returns only after the menu closes, so the choice is queued first. The
            // zero timer fires inside the menu's event loop, records every entry's text,
            // highlights the entry under test and presses Return.
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_TRUE(menu);
                for (QAction *a : menu->actions()) {
                    seen << a->text();
                    if (a->text() == e.text)
                        menu->setActiveAction(a);
                }
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
            });
            const QPoint at = centre(*wide, id);
            mouse(wide, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            // The menu must list exactly as many entries as menuEntries gives, and choosing one
            // stores its value.
            EXPECT_EQ(seen.size(), int(entries.size())) << id;
            EXPECT_EQ(KD_Module::get_MParV(id), e.value) << id << " " << e.text.toStdString();
            // A press that opened a menu leaves no press claimed, so a later move does not drag.
            EXPECT_FALSE(wide->pressClaimed());
        }
    }
    Dialogs::install(&dialogs);
}
