/*
 * Supplies a do-nothing main window view and the switch between it and an installed one. Every
 * call through current() goes to the installed view, or to the null view while none is installed.
 */
#include "library/MainWindowView.h"

namespace {
// Each query here returns an empty string or 0, so callers read blank cells and zero label
// positions.
class NullMainWindowView final : public MainWindowView {
public:
    void setStatus(const QString &) override {}
    void DisplayBank() override {}
    QString bankCell(int, int) const override { return QString(); }
    void setBankSelectedRow(int) override {}
    void showLibraryRows(const QList<QPair<QString, QString>> &) override {}
    void clearLibraryRows() override {}
    void setCategoryLabelStyle(int, bool, int) override {}
    int categoryLabelTop(int) const override { return 0; }
    void setCategoryMarkerTop(int) override {}
    void setCategoryCount(int, const QString &) override {}
    void setBankPasteEnabled(bool) override {}
    void setLibraryPasteEnabled(bool) override {}
    void bringToFront() override {}
};

NullMainWindowView nullView;
MainWindowView *installed = nullptr;
} // namespace

// Resolved on every call, so installing a view or passing nullptr takes effect for the next call.
MainWindowView &MainWindowView::current() { return installed ? *installed : nullView; }
void MainWindowView::install(MainWindowView *v) { installed = v; }
