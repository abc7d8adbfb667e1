#pragma once
// The exclusion section shared by the genetics window and the morpher: the twelve group
// boxes EXCL (indexes 0..10 and 16, caption-less, 15 x 14), the parameter grid PPGrid
// (columns "No.", "E", "Parameter"; column 1 the row's exclusion check mark) and the
// flags they set. The host places it (ExclusionPlace), paints the captions from its own
// paintEvent with paintCaptions, and reads the flags when it runs.
//
// Flags and check marks always agree: a box writes the flags and marks of its group, a
// click on a row's "No." or "Parameter" cell toggles that row once, a click on its check
// box sets the flag from the mark.

#include "genetics/GeneRows.h"

#include <QColor>
#include <QObject>
#include <QRect>

#include <map>

class QCheckBox;
class QPainter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace KdGenetics {
struct ExclusionPlace {
    int boxLeft;          // left of every box
    int firstBoxTop;      // top of the first box on screen ("Name"); the others follow 20 apart
    int captionX;         // x of the painted captions
    int firstBaseline;    // baseline of the first caption; the others follow 20 apart
    QRect grid;           // the grid's geometry
    QColor gridColour;    // the fill of every grid cell
};

// The genetics window's place and colours.
inline const ExclusionPlace GeneticsPlace{545, 64, 570, 77, QRect(668, 45, 221, 477), QColor(0x12, 0x22, 0x3F)};
// The morpher's.
inline const ExclusionPlace MorpherPlace{215, 151, 230, 162, QRect(318, 151, 221, 234), QColor(0x0F, 0x10, 0x1A)};

class ExclusionPanel : public QObject {
    Q_OBJECT
public:
    // Makes the boxes and the grid as children of host, at the place given; the grid is
    // empty until fill().
    ExclusionPanel(QWidget *host, const ExclusionPlace &place);

    // The grid's filling at the host's opening: 61 rows, numbers "00".."60", the row names,
    // every mark cleared.
    void fill();
    // Every flag, mark and box cleared (boxes 0..10, then 16).
    void reset();

    QCheckBox *EXCL(int box) const;          // nullptr for an index without a box
    QTreeWidget *PPGrid() const { return grid_; }
    const ExclusionFlags &flags() const { return flags_; }
    bool excluded(int row) const { return flags_.get(row); }
    const ExclusionPlace &place() const { return place_; }

    // The grid's click on a cell (row −1: no row). Columns 0 and 2 toggle the row; column 1
    // is the check box's own business.
    void PPGrid_CellClick(int row, int column);
    // The group action of a box that changed (runs on toggled, also when code sets it).
    void EXCL_Action(int box, bool checked);

    // The twelve group captions, "Arial" 11 px, in the given colour, beside their boxes.
    void paintCaptions(QPainter &p, const QColor &text) const;

signals:
    // A flag changed (by a box, the grid or reset).
    void flagsChanged();

private:
    void setMark(int row, bool checked);
    void onItemChanged(QTreeWidgetItem *item, int column);

    ExclusionPlace place_;
    ExclusionFlags flags_;
    std::map<int, QCheckBox *> boxes_;
    QTreeWidget *grid_ = nullptr;
    bool filling_ = false;
};
} // namespace KdGenetics
