#pragma once
// The bank collection: up to 1001 banks of 100 presets kept on the computer, with their
// names, the bound bank and preset lists, the shown bank and slot, and the data file it is
// loaded from at start and written back to at quit. One instance, FileH::MrC.

#include "collections/MirraneListView.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class MirraneClass {
public:
    static constexpr int BankSize = 16900;
    static constexpr int MaxBanks = 1001;
    static constexpr int Slots = 100;

    int uCount = -1;                          // last bank; -1: no bank
    std::vector<QByteArray> DATA = std::vector<QByteArray>(MaxBanks);
    QByteArray NEW_LINE;
    std::vector<QByteArray> BANK_NAME = std::vector<QByteArray>(MaxBanks);
    QPointer<MirraneListView> LIST_PROG;
    QPointer<MirraneListView> LIST_BANK;
    bool ACTIVE = false;                      // true: the collection is shown (mirrane view)
    std::vector<Vost_Prog> MIRR_P = std::vector<Vost_Prog>(128);
    bool WRITE_TYPE = false;
    int mirr_BANK = -1;
    int mirr_PROG = -1;

    // Start-up: reads the data file; a refused one is kept as ".damaged" and the collection
    // starts with one initialized bank.
    void Constructor();
    // Quit: writes the data file; true when written or when there is nothing to write.
    bool saveAtQuit();

    // The data file in the program's folder; empty when that folder is unusable.
    static QString Path_MirraneData();
    // Replaces the collection by the file's; false (nothing changed) when refused.
    bool PreLoad_MIRRANE(const QString &path);
    // True when written, or when there is no bank (nothing written); false on failure.
    bool PreSave_MIRRANE(const QString &path);
    bool lastLoadOverLimit() const { return overLimit_; }

    enum class AddResult { Added, WrongLength, NotValid, Full };
    AddResult add_Bank(const QByteArray &data, const QByteArray &name);
    QByteArray get_prgData(int bank, int preset) const;
    void set_prgData(int bank, int preset, const QByteArray &image);

    // Lists.
    void populate(MirraneListView *bankList, MirraneListView *presetList);
    void Select_Bank();
    bool assert_BP();

    // File commands.
    bool File_Save_Set();
    void menu_FileSaveBankCollectionFile() { (void)File_Save_Set(); }
    void menu_FileLoadBankCollectionFile();

    // Adding, renaming and removing banks.
    void menu_LoadBankFromFromFile();
    void menu_LoadFromProgramBank(int index);
    void menu_LoadFromGeneticsTopOffSpring();
    void EXE_AddInitializedBank();
    void menu_EditAddIntializedbank();
    void menu_EditNewCollection();
    void menu_EditClearBank();
    void EXE_renameMirraneBank(int row);

    // The shown bank and its presets.
    QList<int> get_Selected();
    void Update_Row(int row);
    QString String_MirraneRange(int first, int last) const;
    void EXE_CopyFromMirrane();
    void EXE_PasteToMirrane();
    void EXE_InitializeMirrane();
    void EXE_renameMirraneRow(int row);
    void EXE_ChangeCategory();
    // Stores the current panel values with name and category in the current slot; true when stored.
    bool EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask);
    // The same with an image taken earlier (the received edit buffer).
    bool addImage(const QByteArray &image, const QString &name, std::int64_t category, bool ask);
    void Send_and_edit();
    void construct_PROG_Popmenu(int x, int y);
    void EXE_PROG_menu(int command);
    void EXE_ChangeName() {}
    bool _EditAddCurrentProgram_Action() { return false; }
    void menu_EditCopyX() { EXE_CopyFromMirrane(); }
    void menu_EditPaste() { EXE_PasteToMirrane(); }
    void menu_EditInitialize() { EXE_InitializeMirrane(); }
    void menu_EditAddCurrentProgram();
    void menu_EditRename() { EXE_ChangeName(); }

    // The program-wide preset drag buffer.
    static constexpr int DragMax = 10001;
    std::vector<Vost_Prog> DRAG = std::vector<Vost_Prog>(DragMax);
    int DRAG_COUNT = 0;
    // Appends a copy; false (nothing stored) when the buffer is full.
    bool drag_Add_Program(const Vost_Prog &prog, bool reset);
    // True when a drop must be refused: empty buffer, own tag or an unknown tag.
    bool DRAG_CANCEL(const QString &tag, const QString &ownTag) const;
    void EXE_drag_ToMirrane();

    // Export and send of the shown bank.
    void menu_ExportBank(int index);
    void menu_MIDIDumpBanktoBank(int index);
    // The factory set the factory view shows (its name), recorded by Change_FactoryList.
    QString factoryShown;
    // The factory view: loads factory set row (0..2) into MIRR_P and the preset list and
    // records the row; does nothing while busy, for another row or a short set.
    void Change_FactoryList(int row);
    int factoryRow = -1;
    // The three factory sets as the factory list names them (empty outside 0..2).
    static QString factoryName(int row);

private:
    // Shows the add's message when it has one; false when adding should stop.
    static bool reportAdd(AddResult result);
    void clearBanks();

    bool overLimit_ = false;
    bool keepDataFile_ = false;   // a data file not opened, or damaged and not kept: don't overwrite it
};

namespace Mirrane_Module {
// Categories 0..23 as "n - name" at the mouse; the chosen category or -1.
int PopAssignCat();
}

namespace FileH {
// The edit buffer arrived for the collection: takes the packed panel now and stores it
// from the event loop, outside the MIDI dispatch (its questions run an event loop).
bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask);
// The one collection object; empty until start-up creates it.
extern std::unique_ptr<MirraneClass> MrC;
// Creates it and runs its Constructor.
void createMrC();
}
