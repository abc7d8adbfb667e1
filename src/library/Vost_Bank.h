#pragma once
// Commands on the user bank and the panel commands, the working bank and the default preset.

#include "core/UnreadMark.h"
#include "library/Vost_Functions_Module.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <cstdint>

namespace Vost_Bank_Module {
extern std::int64_t Cur_InBank;
void Bank_DisplayAll();
// Asks "Replace: …", then stores a copy into the slot and sends it.
void Bank_PasteWrite(const Vost_Prog &preset, std::int64_t slot);
// Stores a copy into the slot and sends it, without asking.
void Send_Write_Program(const Vost_Prog &preset, std::int64_t ignored, std::int64_t slot);
// The 100 bank rows as a pop-up menu; the choice becomes the grid's selected row.
void Bank_DisplayAll_Edit();
void reset();
}


namespace Vost_File_Load_Module {
// Start-up: the working bank into the user bank. A damaged file is kept as
// "vostkd.dat.damaged" and the user is told once.
void PreLoad_Vost();
// Quit: the user bank into the working bank file; false when it could not be written,
// and false without writing while a damaged working bank could not be kept as a copy
// (the file is then the only copy of what it holds). True without writing while the working
// bank is unread.
bool PreSave_Vost();
// Start-up, once the edition is chosen: slots the working bank did not fill get the default
// preset (there is none while the edition is still 0).
void DefaultEmptySlots();
// The mark of the working bank (core/UnreadMark.h): cleared when PreLoad_Vost gives every
// slot a preset (read from the file or the default: the edition is known) or when
// DefaultEmptySlots has run. While it is set PreSave_Vost leaves the file as it is.
UnreadMark &bankUnread();
void reset();
}
