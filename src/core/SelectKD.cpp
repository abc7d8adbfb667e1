#include "core/SelectKD.h"

#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/Settings.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<SelectKD> theWindow;
}

SelectKD::SelectKD()
{
    setObjectName(QStringLiteral("SelectKD"));
    setWindowTitle(QStringLiteral("Select Kestle Dorran Model"));
    setFixedSize(232, 127);
    setModal(true);

    staticText1_ = new QLabel(QStringLiteral("Select Kestle Dorran Model:"), this);
    staticText1_->setGeometry(20, 16, 192, 20);
    staticText1_->setAlignment(Qt::AlignCenter);
    staticText1_->setFont(KdWindowKit::systemFontPx(12));

    const QString names[2] = {QStringLiteral("Velaris"), QStringLiteral("Corva")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(names[i], this);
        b->setGeometry(66, 48 + 32 * i, 100, 20);
        b->setFont(KdWindowKit::systemFontPx(12));
        // No default button: Return must not pick an edition by itself.
        b->setAutoDefault(false);
        const int index = i + 1;
        connect(b, &QPushButton::clicked, this, [this, index] { Command1_Action(index); });
        command1_[i] = b;
    }
}

SelectKD *SelectKD::instance()
{
    if (!theWindow || theWindow->closedByButton())
        theWindow = new SelectKD();
    return theWindow;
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
    // Close in every case: a window that cannot be left would stop the start-up for good.
    // The edition holds for this run; when it could not be stored the next start asks again.
    closeByButton(index);
    if (!Additions_Module::ReadWriteIni(QStringLiteral("W")))
        Dialogs::current().messageBox(
            AtomicFile::writeFailedText(Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel)));
}

void SelectKD::AskWhenNoModel()
{
    if (A_____A::KDModel != 0)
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
    move(KdWindowKit::centredTopLeft(size(), nullptr));
    ButtonOnlyDialog::showEvent(e);
}
