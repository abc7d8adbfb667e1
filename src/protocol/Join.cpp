/*
 * Registers with KD_Reset the resets of the protocol state, the presets and the clipboard, and the
 * wiring resets that drop the dispatch observer and the protocol views.
 */
#include "protocol/Join.h"

#include "core/Reset.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "protocol/ProtocolViews.h"

void joinProtocol()
{
    KD_Reset::add(QStringLiteral("ProtocolState"), [] { resetProtocolState(); });
    KD_Reset::add(QStringLiteral("Presets"), [] { A_____A::resetPresets(); });
    KD_Reset::add(QStringLiteral("Clipboard"), [] { ZZZZA::resetClipboard(); });
    KD_Reset::addWiring(QStringLiteral("DispatchObserver"), [] { Midi_KD_Module::setDispatchObserver(nullptr); });
    KD_Reset::addWiring(QStringLiteral("ProtocolViews"), [] {
        // Passing nullptr uninstalls each of these views.
        InputTargets::install(nullptr);
        ReceiveWindowView::install(nullptr);
        GlobalsView::install(nullptr);
        UpdaterView::install(nullptr);
        MorpherView::install(nullptr);
        WritePresetView::install(nullptr);
    });
}
