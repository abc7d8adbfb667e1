#pragma once
// A main-window view for tests: installs itself, keeps what the window would show and
// counts the calls that matter for cost (library refreshes, bank redraws).

#include "params/WindowViews.h"

#include <QMap>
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
};
