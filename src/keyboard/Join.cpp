/*
 * Registers the keyboard's resets: clearing Key_Play_Module's key state, and reinstalling the
 * default pop-up view.
 */
#include "keyboard/Join.h"

#include "core/Reset.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyboardViews.h"

void joinKeyboard()
{
    KD_Reset::add(QStringLiteral("Key_Play_Module"), [] { Key_Play_Module::reset(); });
    KD_Reset::addWiring(QStringLiteral("KeyPopupView"), [] { KeyPopupView::install(nullptr); });
}
