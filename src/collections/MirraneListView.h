#pragma once
// The list seam of the collection: what the collection object needs of a bank list or a
// preset list. The adapters are QObjects owned by their list widgets, so a list destroyed
// with its window reads as unbound through the collection's QPointer. Rows and cells are
// 0-based; selecting from code raises no change handler.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class MirraneListView : public QObject {
public:
    using QObject::QObject;

    virtual int rowCount() const = 0;
    virtual void removeAllRows() = 0;
    virtual void addRow(const QStringList &cells) = 0;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString &text) = 0;

    // The lowest selected row, -1 for none.
    virtual int listIndex() const = 0;
    virtual bool Selected(int row) const = 0;
    // Selects row alone (-1: nothing).
    virtual void selectOnly(int row) = 0;
    virtual void addToSelection(int row) = 0;
    // The selected rows, ascending.
    virtual QList<int> selectedRows() const = 0;
    virtual bool cellEditorOpen() const = 0;
};
