/*
 * Builds the fixed-size modal edition chooser and connects each button to Command1_Action with its
 * 1-based index. Choosing an edition stores it, clears the unread mark so the settings write is no
 * longer held back, closes the window and then writes the main settings file. AskWhenNoModel shows
 * the single instance through a replaceable runner, and only while KDModel is neither 1 nor 2.
 */
#include "core/SelectKD.h"

#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/Settings.h"

#include <QLabel>
#include <QPushButton>

SelectKD::SelectKD()
{
    setObjectName(QStringLiteral("SelectKD"));
    setWindowTitle(QStringLiteral("Select Kestle Dorran Model"));
    setFixedSize(232, 127);
    setModal(true);

    using KdWindowKit::make;
    using KdWindowKit::SystemPx;
    const KdWindowKit::Controls c = KdWindowKit::build(
        this, {
                  {"StaticText1", make<QLabel>, "Select Kestle Dorran Model:", {20, 16, 192, 20}, SystemPx(12)},
                  {"Command1_1", make<QPushButton>, "Velaris", {66, 48, 100, 20}, SystemPx(12)},
                  {"Command1_2", make<QPushButton>, "Corva", {66, 80, 100, 20}, SystemPx(12)},
              });
    staticText1_ = c.get<QLabel>("StaticText1");
    staticText1_->setAlignment(Qt::AlignCenter);
    command1_[0] = c.get<QPushButton>("Command1_1");
    command1_[1] = c.get<QPushButton>("Command1_2");
    for (int i = 0; i < 2; ++i) {
        QPushButton *b = command1_[i];
        // No default button: Return must not pick an edition by itself.
        b->setAutoDefault(false);
        // 1 for Velaris and 2 for Corva, the same indices Command1 looks up.
        const int index = i + 1;
        connect(b, &QPushButton::clicked, this, [this, index] { Command1_Action(index); });
    }
}

QPushButton *SelectKD::Command1(int index) const
{
    return (index == 1 || index == 2) ? command1_[index - 1] : nullptr;
}

void SelectKD::Command1_Action(int index)
{
    if (!Command1(index))
        return;
    A_____A::KDModel = index;
    // Must be cleared before the write, because ReadWriteIni("W") leaves the file untouched while
    // the mark is set.
    Additions_Module::mainSettingsUnread().clear();
    // Close in every case: a window that cannot be left would stop the start-up for good.
    // The edition holds for this run; when it could not be stored the next start asks again.
    closeByButton(index);
    // The write happens after the window has closed; a failure is reported through the non-waiting
    // notice.
    if (!Additions_Module::ReadWriteIni(QStringLiteral("W")))
        Dialogs::current().messageBox(
            AtomicFile::writeFailedText(Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel)));
}

void SelectKD::AskWhenNoModel()
{
    // An edition is already stored, so no window is created.
    if (A_____A::KDModel == 1 || A_____A::KDModel == 2)
        return;
    SelectKD *w = instance();
    modalRunner()(w);
}

std::function<void(SelectKD *)> &SelectKD::modalRunner()
{
    static std::function<void(SelectKD *)> run = [](SelectKD *w) { w->exec(); };
    return run;
}

void SelectKD::showEvent(QShowEvent *e)
{
    // Moved from the window's own size just before the base class handles the show.
    move(KdWindowKit::centredTopLeft(size(), nullptr));
    ButtonOnlyDialog::showEvent(e);
}
