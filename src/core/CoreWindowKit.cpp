#include "core/CoreWindowKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace KdWindowKit {
QFont systemFontPx(int px, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont arialPx(int px, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QRect mainScreen()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QPoint centredTopLeft(const QSize &size, const QWidget *host)
{
    const QRect area = host ? host->frameGeometry() : mainScreen();
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

QWidget *activeWindowBesides(const QWidget *w)
{
    QWidget *a = QApplication::activeWindow();
    return (a && a != w && a->isVisible()) ? a : nullptr;
}
} // namespace KdWindowKit

ButtonOnlyDialog::ButtonOnlyDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void ButtonOnlyDialog::closeByButton(int result)
{
    closing_ = true;
    setResult(result);
    // Hiding ends a modal exec(); the close deletes the window.
    close();
}

void ButtonOnlyDialog::closeEvent(QCloseEvent *e)
{
    if (closing_)
        e->accept();
    else
        e->ignore();
}
