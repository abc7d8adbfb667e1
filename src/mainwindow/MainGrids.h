#pragma once
// The main window's two grids: the user bank (ProgListClass) and the library
// (LibListClass), twins on one base. Four columns (30, 120, the rest, 55) with hidden
// headers, 22-pixel rows, several rows selectable at once, no grid lines, no sorting.
// The grid paints whole cells itself (and the filler rows below its last row), turns
// clicks on the name, category and send columns into its own signals, makes the name
// cell editable on a double-click (the next click edits it), passes note keys on to the
// window, starts preset drags and takes drops of this program's own drags only.

#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <functional>

class QMimeData;

class KdGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit KdGrid(QWidget *parent);

    // Lowest selected row, or -1: the grid's current row.
    int ListIndex() const;
    int ListCount() const { return rowCount(); }
    int SelCount() const;
    bool Selected(int row) const;
    // Selects exactly this row (nothing for a row outside the grid).
    void selectOnly(int row);
    // The text of a cell, empty for a cell that does not exist.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    // The row whose name cell was last made editable by a double-click.
    int Lastrow = 0;
    // The row whose name editor is open, or -1; its text.
    int editingRow() const;
    QString editorText() const;
    QLineEdit *nameEditor() const { return editor_; }

    // Makes the drag item of a drag started at row (the buffer filled), or nullptr when no
    // drag starts. Set by the window.
    std::function<QMimeData *(int row)> dragSource;

Q_SIGNALS:
    void Row_Changed(int row);
    void Send_Edit(int row);
    void ChangeCategory(int row);
    // A contextual press: the press position in the parent's coordinates.
    void Popmenu(int x, int y);
    void renameProg(int row);
    // The name editor of row closed; the row should show the stored name again.
    void editEnded(int row);
    // One of this program's drags was dropped: its tag.
    void DropObject(const QString &tag);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    // After a double-click has made the name cell editable.
    virtual void doubleClicked() {}

private:
    friend class KdCellDelegate;
    void stretchThirdColumn();
    void makeCurrent(int row);
    void editorOpened(QLineEdit *editor);
    void editorClosed();

    QPointer<QLineEdit> editor_;
    int editorRow_ = -1;
    int pressRow_ = -1;
};

class ProgListClass : public KdGrid {
    Q_OBJECT
public:
    using KdGrid::KdGrid;
};

class LibListClass : public KdGrid {
    Q_OBJECT
public:
    using KdGrid::KdGrid;

Q_SIGNALS:
    // The double-click's last step: the rename window for the current item.
    void renameWanted();

protected:
    void doubleClicked() override { Q_EMIT renameWanted(); }
};
