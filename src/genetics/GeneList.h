#pragma once
// The two-column lists of the genetics window: parents, kids and Top Offspring. Sorting
// happens once per header press (rows added later go to the end); drags start through the
// window's drag handler and leave as copies; only a list given a drop handler takes drops,
// and then only text.

#include <QColor>
#include <QImage>
#include <QTreeWidget>

#include <functional>

class QMimeData;

class GeneList : public QTreeWidget {
    Q_OBJECT
public:
    struct Style {
        QColor numberLight;   // column 0 of rows other than the selected index, light appearance
    };
    GeneList(const QString &numberHeading, const QString &nameHeading, Style style, QWidget *parent);

    // The topmost selected row in view order; -1 when none.
    int selectedIndex() const;
    // Rows from the first to the last in view order, the selected ones only.
    QList<QTreeWidgetItem *> selectedInViewOrder() const;
    // Replaces every row without raising a selection change.
    void setRows(const QList<QPair<QString, QString>> &rows);
    void appendRow(const QString &number, const QString &name);

    // The drag item for a drag starting at row, and its picture; no data starts nothing.
    struct DragItem {
        QMimeData *data = nullptr;
        QImage picture;
    };
    std::function<DragItem(int row)> dragHandler;
    // A drop of an item carrying text.
    std::function<void(const QMimeData *)> dropHandler;
    const Style &style() const { return style_; }

signals:
    void headerPressed(int column);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    Style style_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};
