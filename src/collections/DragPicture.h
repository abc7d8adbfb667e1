#pragma once
// Preset drags: the drag image and the one function that makes every preset drag item,
// so that every drop place can tell this program's drags from outside text.

#include <QImage>
#include <QString>

class QDropEvent;
class QMimeData;
class QWidget;

namespace MirraneDrag {
// 200 x 48: the display graphic with line 1 "row+1 name" and, for several presets,
// line 2 "... row+count name" of the drag buffer's first and last presets.
QImage get_DragPicture(int row, int width, int rowHeight);
// The drag item of the buffer: the tag as text, plus this run's token in a private format.
// Null (and the buffer emptied, the user told) when the buffer overflowed.
QMimeData *makeDragItem(const QString &tag, bool overflowed);
// The tag of a dropped item when it carries this run's token; empty otherwise.
QString ownTag(const QMimeData *data);

// Starts the drag of item from source as a copy, with picture as its image when there is
// one; returns when the drag has ended. The drag owns item.
void startDrag(QWidget *source, QMimeData *item, const QImage &picture);
// A drag entering, moving over or dropped on a drop place: accepted as a copy when it
// carries this run's token, refused otherwise. Its tag, or empty when refused.
QString acceptOwn(QDropEvent *e);
}
