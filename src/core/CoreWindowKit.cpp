/*
 * Implements the shared window helpers: the font makers, the row-table builder that names, labels,
 * places and styles each control and files it by object name, label shrinking, centring, and a
 * dialog that closes only through closeByButton. A process-wide override, when set, answers the
 * dark-appearance question instead of the palette.
 */
#include "core/CoreWindowKit.h"

#include "core/SingleWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QWidget>

#include <algorithm>

namespace KdWindowKit {
QFont systemFontPx(int px, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

QFont arialPx(int px, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QFont arialPt(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    f.setPointSizeF(points);
    return f;
}

QFont FontSpec::font() const
{
    switch (face) {
    case System:
        return systemFontPx(px, bold);
    case Arial:
        return arialPx(px, bold);
    case Inherit:
        break;
    }
    return QFont();
}

void shrinkToFit(QLabel *label, const QFont &font)
{
    const int room = label->contentsRect().width();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const auto widest = [&lines](const QFont &f) {
        const QFontMetrics m(f);
        int w = 0;
        for (const QString &line : lines)
            w = std::max(w, m.horizontalAdvance(line));
        return w;
    };
    QFont f = font;
    // Shrinks one pixel per pass: a 13 px font whose widest line overflows tries 12, 11 and so on,
    // and stops at 9 px even if the text still does not fit.
    while (f.pixelSize() > 9 && widest(f) > room)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
}

QWidget *makeHorizontalSlider(QWidget *parent) { return new QSlider(Qt::Horizontal, parent); }

Controls build(QWidget *parent, std::span<const Row> rows)
{
    Controls built;
    for (const Row &r : rows) {
        QWidget *w = r.kind(parent);
        const QString name = QString::fromLatin1(r.name);
        w->setObjectName(name);
        if (r.text) {
            const QString text = QString::fromUtf8(r.text);
            // Text goes only to labels, buttons and line edits; any other kind of control silently
            // ignores it.
            if (auto *l = qobject_cast<QLabel *>(w))
                l->setText(text);
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                b->setText(text);
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(text);
        }
        w->setGeometry(r.rect);
        // Inherit leaves the parent's font in place, since font() would give a default QFont for
        // it.
        if (r.font.face != FontSpec::Inherit)
            w->setFont(r.font.font());
        // A repeated name replaces the earlier entry, so get() finds only the last control of that
        // name.
        built.byName_.insert(name, w);
    }
    return built;
}

QRect mainScreen()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 area at the origin stands in.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QPoint centredTopLeft(const QSize &size, const QWidget *host)
{
    const QRect area = host ? host->frameGeometry() : mainScreen();
    // Example: a 400×300 window over a 1024×768 screen gets (312, 234); an odd leftover pixel is
    // dropped.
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
    // Set first so that the closeEvent raised by close() below is accepted rather than ignored.
    closing_ = true;
    SingleWindowRule::retire(this);
    setResult(result);
    // Hiding ends a modal exec(); the close deletes the window.
    close();
}

void ButtonOnlyDialog::closeEvent(QCloseEvent *e)
{
    // Only closes started by closeByButton get through; Escape ends in the empty reject() and
    // window-manager closes are ignored here.
    if (closing_)
        e->accept();
    else
        e->ignore();
}

namespace {
std::optional<bool> g_darkOverride;
}

bool KdWindowKit::darkAppearance(const QWidget *w)
{
    if (g_darkOverride)
        return *g_darkOverride;
    const QPalette pal = w ? w->palette() : QGuiApplication::palette();
    // Lightness runs 0..255, so a window colour of 127 or less counts as dark.
    return pal.color(QPalette::Window).lightness() < 128;
}

void KdWindowKit::setDarkAppearanceOverride(std::optional<bool> dark)
{
    g_darkOverride = dark;
}
