/*
 * Offers up to three OS images, one on each of buttons 1, 2 and 4. A button is enabled only when
 * its image is non-empty and, when the chosen model is 1 or 2, the image is for that edition. A
 * label appears when no image at all was found. Picking a button stores its image in SYSEXSTR,
 * sets Update_ON, runs the transfer window M_UP modally and then closes the chooser. Closing the
 * chooser, or destroying it without a close, sets Update_ON back to 0.
 */
#include "transfer/KDOSUP.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/TextResources.h"
#include "transfer/M_UP.h"
#include "transfer/TransferModel.h"
#include "transfer/TransferWindowKit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
using KdWindowKit::Row;
using KdWindowKit::SystemPx;
// The constructor finds each widget by its row name. The rectangles are fixed pixel positions
// inside the 436 by 202 window.
const Row rows[] = {
    {"PushBut1", KdWindowKit::make<QPushButton>, "Velaris OS Update 2.1 (576) - Requires hardware upgrade!",
     {35, 50, 372, 22}, SystemPx(12)},
    {"PushBut2", KdWindowKit::make<QPushButton>, "Corva OS Update 2.1 (576)", {35, 87, 372, 22}, SystemPx(12)},
    {"canc", KdWindowKit::make<QPushButton>, "Cancel", {156, 168, 131, 22}, SystemPx(12)},
    {"PushBut4", KdWindowKit::make<QPushButton>, "Velaris OS Update 1.04 ", {35, 14, 372, 22}, SystemPx(12)},
    // In the empty strip above Cancel; shown only when no image was found.
    {"NoImages", KdWindowKit::make<QLabel>, "No OS images were found.", {35, 128, 372, 22}, SystemPx(12)},
};

// The image of a button, read once per run by its accessor.
const QByteArray &imageOf(int index)
{
    // Index 1 and index 2 each have their own image; every other index, 4 included, gets the third
    // image.
    switch (index) {
    case 1:
        return _x_KDVEv21_576::KDVEv21_576();
    case 2:
        return _x_KDCEv21_576::KDCEv21_576();
    default:
        return _x_KDVEv104::KDVEv104();
    }
}

// Which edition a button's image is for: 1 Velaris, 2 Corva.
int editionOf(int index) { return index == 2 ? 2 : 1; }
} // namespace

KDOSUP::KDOSUP()
{
    setObjectName(QStringLiteral("KDOSUP"));
    setWindowTitle(QStringLiteral("Kestle Dorran Updater"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(436, 202);
    const auto c = KdWindowKit::build(this, rows);
    // There is no button 3, so PushBut(3) returns nullptr. Each button carries its index as a
    // property and passes that index to PushBut_Action when clicked.
    for (int index : {1, 2, 4}) {
        QPushButton *b = c.get<QPushButton>(index == 1 ? "PushBut1" : index == 2 ? "PushBut2" : "PushBut4");
        b->setProperty("index", index);
        PushBut_.insert(index, b);
        connect(b, &QPushButton::clicked, this, [this, index] { PushBut_Action(index); });
    }
    canc_ = c.get<QPushButton>("canc");
    connect(canc_, &QPushButton::clicked, this, &KDOSUP::canc_Action);
    NoImages_ = c.get<QLabel>("NoImages");
    NoImages_->setAlignment(Qt::AlignCenter);
    TransferKit::buttons({PushBut_[1], PushBut_[2], canc_, PushBut_[4]}, nullptr);
    // Runs once, at construction, so the enabled buttons reflect the model as it was when the
    // chooser opened.
    Event_Open();
}

KDOSUP::~KDOSUP()
{
    // If the window was never closed, Update_ON is cleared here instead.
    if (!closed_)
        A_____A::Update_ON = 0;
}

// instance() creates the window if needed, and exec() returns only once the chooser has closed;
// WA_DeleteOnClose then deletes it.
void KDOSUP::Run() { instance()->exec(); }

void KDOSUP::Event_Open()
{
    const std::int64_t model = A_____A::KDModel;
    bool any = false;
    for (auto it = PushBut_.begin(); it != PushBut_.end(); ++it) {
        const bool present = !imageOf(it.key()).isEmpty();
        any = any || present;
        // Example: with model 2, buttons 1 and 4 (edition 1) are disabled, and only button 2 can
        // be enabled. Any other model value leaves every present image enabled.
        const bool otherEdition = (model == 1 || model == 2) && editionOf(it.key()) != model;
        it.value()->setEnabled(present && !otherEdition);
    }
    // The label looks only at whether images exist, so it stays hidden when images exist but all
    // of them are for the other edition.
    NoImages_->setVisible(!any);
}

void KDOSUP::PushBut_Action(int index)
{
    if (!PushBut_.contains(index))
        return;
    ZZZZA::CurrentOS = 443;
    // Both values are set before M_UP runs. A nonzero Update_ON makes DeviceInq hand identity
    // replies to UpdaterView instead of the MIDI setup window.
    A_____A::SYSEXSTR = imageOf(index);
    A_____A::Update_ON = 1;
    M_UP::instance()->exec();
    // Reached only after the modal M_UP has closed; closeEvent then clears Update_ON.
    close();
}

void KDOSUP::canc_Action() { close(); }

void KDOSUP::closeEvent(QCloseEvent *e)
{
    // Not QDialog's: it would reject(), which Escape must not reach.
    e->accept();
    // Tells the destructor that the flag has already been cleared.
    closed_ = true;
    A_____A::Update_ON = 0;
    SingleWindowRule::retire(this);
}
