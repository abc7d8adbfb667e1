// The window kit: the single-window rule and controls built from layout rows.
#include "core/CoreWindowKit.h"
#include "core/SingleWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// A window of each kind the rule knows: one that deletes itself on close and retires,
// and one that closing only hides.
class SelfDeletingWindow : public QWidget {
public:
    static SelfDeletingWindow *instance() { return SingleWindow<SelfDeletingWindow>::instance(); }

protected:
    void closeEvent(QCloseEvent *) override { SingleWindowRule::retire(this); }

private:
    friend class SingleWindow<SelfDeletingWindow>;
    SelfDeletingWindow() { setAttribute(Qt::WA_DeleteOnClose); }
};

class KeptWindow : public QWidget {
public:
    static KeptWindow *instance() { return SingleWindow<KeptWindow>::instance(); }

private:
    friend class SingleWindow<KeptWindow>;
    KeptWindow() = default;
};
} // namespace

TEST(SingleWindow, CreatedOnFirstUseReplacedWhenRetiredOrDeleted)
{
    EXPECT_FALSE(SingleWindow<SelfDeletingWindow>::exists());
    SelfDeletingWindow *first = SelfDeletingWindow::instance();
    EXPECT_EQ(SelfDeletingWindow::instance(), first);
    EXPECT_EQ(SingleWindow<SelfDeletingWindow>::existing(), first);

    // Closed: a fresh window at once, though the old one still waits for its delete.
    first->show();
    QPointer<SelfDeletingWindow> old(first);
    first->close();
    ASSERT_FALSE(old.isNull());
    EXPECT_EQ(SingleWindow<SelfDeletingWindow>::existing(), nullptr);
    SelfDeletingWindow *second = SelfDeletingWindow::instance();
    EXPECT_NE(second, first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(SelfDeletingWindow::instance(), second);

    // Deleted (as tests do): the next access builds a new one.
    delete second;
    EXPECT_FALSE(SingleWindow<SelfDeletingWindow>::exists());
    delete SelfDeletingWindow::instance();

    // A window that closing only hides stays the one window.
    KeptWindow *kept = KeptWindow::instance();
    kept->show();
    kept->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KeptWindow::instance(), kept);
    delete kept;
}

TEST(WindowRows, BuildNamesPlacesTextsAndFontsInRowOrder)
{
    using KdWindowKit::make;
    constexpr KdWindowKit::Row rows[] = {
        {"Caption", make<QLabel>, "Name:", {4, 5, 60, 20}, KdWindowKit::SystemPx(13, true)},
        {"Field", make<QLineEdit>, "\u00A9 text", {70, 5, 100, 22}, KdWindowKit::ArialPx(16)},
        {"Go", make<QPushButton>, "&OK", {180, 5, 50, 20}, {}},
    };
    QWidget window;
    QFont inherited = window.font();
    inherited.setPixelSize(21);
    window.setFont(inherited);
    const KdWindowKit::Controls c = KdWindowKit::build(&window, rows);

    auto *caption = c.get<QLabel>("Caption");
    auto *field = c.get<QLineEdit>("Field");
    auto *go = c.get<QPushButton>("Go");
    ASSERT_TRUE(caption && field && go);
    EXPECT_EQ(c.get<QWidget>("Missing"), nullptr);
    EXPECT_EQ(c.get<QPushButton>("Caption"), nullptr);   // a label is no button
    EXPECT_EQ(window.findChild<QLineEdit *>("Field"), field);

    EXPECT_EQ(caption->text(), "Name:");
    EXPECT_EQ(field->text(), QString::fromUtf8("\u00A9 text"));
    EXPECT_EQ(go->text(), "&OK");
    EXPECT_EQ(caption->geometry(), QRect(4, 5, 60, 20));
    EXPECT_EQ(go->geometry(), QRect(180, 5, 50, 20));

    EXPECT_EQ(caption->font(), KdWindowKit::systemFontPx(13, true));
    EXPECT_EQ(field->font(), KdWindowKit::arialPx(16));
    EXPECT_EQ(field->font().pixelSize(), 16);
    EXPECT_EQ(go->font().pixelSize(), 21);   // no font in the row: the window's

    // Rows are made in order, so the focus goes down the table.
    EXPECT_EQ(caption->nextInFocusChain(), field);
    EXPECT_EQ(field->nextInFocusChain(), go);
}
