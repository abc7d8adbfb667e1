#pragma once
// Small shell helpers shared by many windows.

#include <QString>
#include <QStringList>

class QPainter;
class QPixmap;
class QFileInfo;

namespace Migration_Module {
// Pop-up menu at the mouse moved by (dx, dy); index of the chosen item or -1.
int PopClickMenu(const QStringList &items, int dx = 0, int dy = 0);
// Draws the whole picture at (x, y) at its own size; throws on a missing painter or picture.
void draw_picture(QPainter *g, const QPixmap &picture, int x, int y);
// Absolute path of a file or folder; a folder's path ends with "/". Throws on an empty item.
QString GetFolderPath(const QFileInfo &item);
}
