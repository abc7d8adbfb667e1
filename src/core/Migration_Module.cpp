/*
 * Small helpers: a pop-up choice passed on to the current Dialogs, drawing a pixmap, and a file's
 * absolute path. The last two throw std::invalid_argument on bad input.
 */
#include "core/Migration_Module.h"

#include "core/Dialogs.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <stdexcept>

namespace Migration_Module {
int PopClickMenu(const QStringList &items, int dx, int dy)
{
    return Dialogs::current().popupChoice(items, dx, dy);
}

void draw_picture(QPainter *g, const QPixmap &picture, int x, int y)
{
    if (!g || picture.isNull())
        throw std::invalid_argument("draw_picture: no graphics or no picture");
    g->drawPixmap(x, y, picture);
}

QString GetFolderPath(const QFileInfo &item)
{
    if (item.filePath().isEmpty())
        throw std::invalid_argument("GetFolderPath: no item");
    QString p = item.absoluteFilePath();
    // Only an existing folder gets the slash; a path that does not exist is treated as a file.
    if (item.isDir() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}
} // namespace Migration_Module
