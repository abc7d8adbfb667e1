/*
 * Builds and recognises preset drags. Each drag item carries a random token, made once per run,
 * under a private format, so ownTag and acceptOwn refuse any drop without that exact token, such
 * as plain text from elsewhere. get_DragPicture draws from the collection's drag buffer (DRAG and
 * DRAG_COUNT), so the buffer must be filled before the picture is asked for.
 */
#include "collections/DragPicture.h"

#include "collections/MirraneClass.h"
#include "core/CoreWindowKit.h"
#include "core/Dialogs.h"
#include "core/Pictures.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPainter>
#include <QUuid>

namespace MirraneDrag {
namespace {
const QString tokenFormat = QStringLiteral("application/x-kestledorran-drag");
const QByteArray &runToken()
{
    // A function-local static is made on first use and then stays the same for the rest of the
    // process.
    static const QByteArray token = QUuid::createUuid().toByteArray();
    return token;
}
} // namespace

QImage get_DragPicture(int row, int, int)
{
    QImage image(200, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    const QPixmap &lcd = _x_VoLCD::VoLCD();
    if (!lcd.isNull())
        p.drawImage(QRectF(0, 0, 200, 48), lcd.toImage(), QRectF(0, 0, 240, 48));
    MirraneClass *m = FileH::MrC.get();
    // With no collection or an empty buffer, the picture is only the background.
    if (!m || m->DRAG_COUNT <= 0)
        return image;
    p.setFont(KdWindowKit::arialPx(12));
    p.setPen(QColor(0xEC, 0xB6, 0x13));
    p.drawText(6, 15, QString::number(row + 1) + QLatin1Char(' ') + m->DRAG[0].trimName());
    if (m->DRAG_COUNT != 1)
        p.drawText(6, 29, QStringLiteral("... ") + QString::number(row + m->DRAG_COUNT) + QLatin1Char(' ')
                              + m->DRAG[m->DRAG_COUNT - 1].trimName());
    return image;
}

QMimeData *makeDragItem(const QString &tag, bool overflowed)
{
    if (overflowed) {
        // Emptying the buffer's count here keeps later pictures and drops from seeing the stale
        // presets.
        if (FileH::MrC)
            FileH::MrC->DRAG_COUNT = 0;
        Dialogs::current().messageBox(QStringLiteral("Too many presets to drag (at most 10001)."));
        return nullptr;
    }
    auto *data = new QMimeData;
    data->setText(tag);
    data->setData(tokenFormat, runToken());
    return data;
}

QString ownTag(const QMimeData *data)
{
    if (!data || data->data(tokenFormat) != runToken())
        return {};
    return data->text();
}

void startDrag(QWidget *source, QMimeData *item, const QImage &picture)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(item);
    if (!picture.isNull())
        drag->setPixmap(QPixmap::fromImage(picture));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

QString acceptOwn(QDropEvent *e)
{
    const QString tag = ownTag(e->mimeData());
    // An item with the token but empty text is refused in the same way.
    if (tag.isEmpty()) {
        e->ignore();
        return tag;
    }
    // The drop action is set to copy before accepting, matching the only action startDrag offers.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return tag;
}
}
