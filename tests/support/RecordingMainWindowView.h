#pragma once
// A main-window view for tests: installs itself, keeps what the window would show and
// counts the calls that matter for cost (library refreshes, bank redraws).

#include "params/WindowViews.h"

#include <QMap>
#include <set>
#include <QStringList>

class RecordingMainWindowView : public MainWindowView {
public:
    RecordingMainWindowView();
    ~RecordingMainWindowView() override;

    QString status;
    QStringList statusHistory;
    int bankRedraws = 0;
    QString cells[100][3];
    int selectedBankRow = -1;
    QList<QPair<QString, QString>> libraryRows;
    int libraryRefreshes = 0;
    int libraryClears = 0;
    QMap<int, QString> counts;
    QMap<int, QPair<bool, int>> labelStyles;
    int markerTop = -1;
    bool bankPaste = false;
    bool libraryPaste = false;
    int broughtToFront = 0;

    void setStatus(const QString &text) override;
    void DisplayBank() override;
    // A bank-grid row written during a bank receive: kept in cells, its row listed.
    QList<int> gridRowsSet;
    void PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &category) override
    {
        if (row < 0 || row > 99)
            return;
        gridRowsSet << int(row);
        cells[row][1] = name;
        cells[row][2] = category;
    }
    QString bankCell(int row, int column) const override;
    void setBankSelectedRow(int row) override { selectedBankRow = row; }
    void showLibraryRows(const QList<QPair<QString, QString>> &rows) override;
    void clearLibraryRows() override;
    void setCategoryLabelStyle(int category, bool bold, int pointSize) override { labelStyles[category] = {bold, pointSize}; }
    // Labels stand 20 pixels apart from 100 down.
    int categoryLabelTop(int category) const override { return 100 + 20 * category; }
    void setCategoryMarkerTop(int top) override { markerTop = top; }
    void setCategoryCount(int category, const QString &text) override { counts[category] = text; }
    void setBankPasteEnabled(bool on) override { bankPaste = on; }
    void setLibraryPasteEnabled(bool on) override { libraryPaste = on; }
    void bringToFront() override { ++broughtToFront; }

    // The two grids: the bank grid has 100 rows, the library grid the rows last shown; a
    // refill of the library grid clears its selection, as the real one does.
    std::set<int> bankSelection;
    std::set<int> librarySelection;
    std::set<int> &selection(Grid g) { return g == Grid::Bank ? bankSelection : librarySelection; }
    const std::set<int> &selection(Grid g) const { return g == Grid::Bank ? bankSelection : librarySelection; }
    int selectAllCalls = 0;
    QList<int> scrolledTo;               // library grid rows scrolled to the top
    bool libraryVisible = true;
    int libraryHides = 0;
    int editedBankRow = -1, editedLibraryRow = -1;
    QString editorText;                  // the open name editor's text
    int ListIndex(Grid g) const override { return selection(g).empty() ? -1 : *selection(g).begin(); }
    int ListCount(Grid g) const override { return g == Grid::Bank ? 100 : int(libraryRows.size()); }
    int SelCount(Grid g) const override { return int(selection(g).size()); }
    bool Selected(Grid g, int row) const override { return selection(g).count(row) > 0; }
    void selectAll(Grid g) override;
    void setCurrentRow(Grid g, int row) override { selection(g) = {row}; }
    void scrollToRow(Grid g, int row) override
    {
        if (g == Grid::Library)
            scrolledTo << row;
    }
    void setGridVisible(Grid g, bool visible) override;
    int editedRow(Grid g) const override { return g == Grid::Bank ? editedBankRow : editedLibraryRow; }
    QString nameText(Grid g, int row) const override;

    bool loadedData = false;             // "Use loaded data"
    bool autoDumpOn = false;             // " Auto Dump"
    int dumpTimerStarts = 0;
    bool useLoadedData() const override { return loadedData; }
    bool autoDump() const override { return autoDumpOn; }
    void startDumpRequestTimer() override { ++dumpTimerStarts; }

    QMap<int, QString> captions;
    int categoryEditorOver = -1;         // the label the category editor is shown over, -1: hidden
    QString categoryEditorText;
    int moveButtonTop = -1;
    QList<QPair<bool, bool>> modelTicks;
    QString categoryCaption(int c) const override { return captions.value(c); }
    void setCategoryCaption(int c, const QString &text) override { captions[c] = text; }
    void showCategoryEditor(int c, const QString &text) override
    {
        categoryEditorOver = c;
        categoryEditorText = text;
    }
    void hideCategoryEditor() override { categoryEditorOver = -1; }
    void setMoveButtonTop(int top) override { moveButtonTop = top; }
    void setModelTicks(bool velaris, bool corva) override { modelTicks << qMakePair(velaris, corva); }
};
