#pragma once
// The list controls of the collection windows, on one base: a table with hidden headers,
// 22-pixel rows, a vertical scroll bar only, no sorting and no edit triggers, whose cells a
// delegate fills and colours and whose viewport is black below the last row. Each list
// owns the adapter through which the collection object fills and reads it; selections
// made from code raise no change handler.
//   MirraneProgListClass  the preset list of the Mirrane Banks window
//   MirraneBankListClass  its bank and factory lists, and the Write window's bank list
//   List_BoxClass         the Write window's preset lists

#include "collections/CollectionRules.h"
#include "collections/MirraneListView.h"

#include <QTableWidget>

#include <functional>

class QMimeData;
class QPainter;

class CollectionList : public QTableWidget {
    Q_OBJECT
public:
    // columnWidths: one per column, 0 for the column that takes the rest.
    CollectionList(QWidget *parent, const QList<int> &columnWidths);

    MirraneListView *adapter() const { return adapter_; }
    int ListIndex() const;
    // The row whose name cell was last made editable.
    int Lastrow = 0;
    // Runs before the list acts on a click, a double click, a context menu or a drop (the
    // host makes sure the collection works on this list).
    std::function<void()> beforeUse;
    // Raised by a selection change made by the user, never by a fill from code.
    std::function<void()> onChange;

    // How a cell is painted (the delegate asks).
    virtual CollectionRules::CellPaint cellPaint(int row, int column, bool selected) const = 0;
    // Whether the framework's selection highlight is drawn over the cell.
    virtual bool keepsHighlight() const { return false; }
    // Extra drawing over the background (the send arrow).
    virtual void drawExtra(QPainter &p, const QRect &cell, int row, int column) const;

    // Opens the in-place editor on the name cell of row (Lastrow := row).
    void editName(int row);
    bool editing() const { return state() == QAbstractItemView::EditingState; }

    // Fills from code: no change handler runs meanwhile.
    class Quiet {
    public:
        explicit Quiet(CollectionList *l) : l_(l) { ++l_->quiet_; }
        ~Quiet() { --l_->quiet_; }
    private:
        CollectionList *l_;
    };
    bool quiet() const { return quiet_ > 0; }

protected:
    // The text typed into the name editor of Lastrow (already in the cell).
    virtual void nameEdited(int row) { (void)row; }
    // The stored name of row, shown again when editing ends.
    virtual QString storedName(int row) const { return (void)row, QString(); }
    // The most bytes of UTF-8 the name editor takes, whole characters only; 0 for no bound.
    virtual qsizetype nameBytes() const { return 0; }
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CollectionCellDelegate;
    friend class CollectionListAdapter;
    void editorText(int row, const QString &text);
    MirraneListView *adapter_ = nullptr;
    int quiet_ = 0;
};

class MirraneProgListClass : public CollectionList {
    Q_OBJECT
public:
    explicit MirraneProgListClass(QWidget *parent);
    CollectionRules::CellPaint cellPaint(int row, int column, bool selected) const override;
    void drawExtra(QPainter &p, const QRect &cell, int row, int column) const override;

    // The cell click (after the list's own selection for the clicks that allow it); true
    // when the click was swallowed.
    bool CellClick(int row, int column, bool contextual);
    // Double click: renames the selected preset in place when it holds a preset.
    void DoubleClick();
    // Contextual press at a screen point: the preset menu for the selection.
    void ContextClick(const QPoint &screenPos);
    // Drag start from the selected rows ("drag mirr"); the drag item, or nullptr.
    QMimeData *DragRows();
    // A drop: true when taken.
    bool DropObject(const QMimeData *data);

    // Status texts for the host (updateStatus).
    std::function<void(const QString &)> updateStatus;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void nameEdited(int row) override;
    QString storedName(int row) const override;
};

class MirraneBankListClass : public CollectionList {
    Q_OBJECT
public:
    explicit MirraneBankListClass(QWidget *parent);
    CollectionRules::CellPaint cellPaint(int row, int column, bool selected) const override;
    // Double click: renames the selected bank in place.
    void DoubleClick();
    // The factory list's names are not the collection's.
    bool factory = false;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void nameEdited(int row) override;
    QString storedName(int row) const override;
    // A collection's bank name is read back from its file under the name bound.
    qsizetype nameBytes() const override;
};

class List_BoxClass : public CollectionList {
    Q_OBJECT
public:
    List_BoxClass(QWidget *parent, const QList<int> &columnWidths);
    CollectionRules::CellPaint cellPaint(int row, int column, bool selected) const override;
    bool keepsHighlight() const override { return true; }
};
