/*
 * Joins the model subsystems once, in a fixed order. Each reset joins first, so it finds every
 * registration even when nothing has joined yet.
 */
#include "app/Subsystems.h"

#include "collections/Join.h"
#include "core/Join.h"
#include "genetics/Join.h"
#include "core/Reset.h"
#include "keyboard/Join.h"
#include "library/Join.h"
#include "mainwindow/Join.h"
#include "midi/Join.h"
#include "panel/Join.h"
#include "params/Join.h"
#include "protocol/Join.h"
#include "transfer/Join.h"

void joinModelSubsystems()
{
    // The flag is set before the joins run, so a join that reenters returns at once.
    static bool joined = false;
    if (joined)
        return;
    joined = true;
    joinCore();
    joinMidi();
    joinParams();
    joinProtocol();
    joinLibrary();
    joinPanel();
    joinKeyboard();
    joinTransfer();
    joinCollections();
    joinGenetics();
    joinMainWindow();
}

void resetAllGlobalState()
{
    joinModelSubsystems();
    KD_Reset::all();
}

void resetProgramState()
{
    joinModelSubsystems();
    KD_Reset::state();
}
