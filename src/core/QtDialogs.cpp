/*
 * Implements the Dialogs interface with Qt widgets: message boxes, file dialogs and popup menus,
 * each parented to the window that is active, plus the beep and URL opening. Most calls block in
 * exec() until the user answers, but messageBox returns straight away. questionBox uses the shared
 * MesQ window, whose buttons leave the answer in A_____A::OKselect.
 */
#include "core/QtDialogs.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/GlobalState.h"
#include "core/MessageBoxes.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>

bool QtDialogs::askYesNo(const QString &text)
{
    // Titled with the application's display name; Yes is the default button, so Return confirms.
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::YesNoCancel QtDialogs::askYesNoCancel(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Any result other than Yes or No, including Cancel, is returned as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return YesNoCancel::Yes;
    case QMessageBox::No: return YesNoCancel::No;
    default: return YesNoCancel::Cancel;
    }
}

void QtDialogs::okBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

int QtDialogs::questionBox(const QString &text)
{
    // The box's buttons write A_____A::OKselect and close it; it cannot close otherwise.
    MesQ *box = MesQ::instance();
    box->setText(text);
    box->exec();
    // Reads what the box's buttons stored, after exec has returned.
    return static_cast<int>(A_____A::OKselect);
}

void QtDialogs::messageBox(const QString &text)
{
    // Application-modal but not waited for: the command goes on while the notice stays.
    MesX::notify(text);
}

QString QtDialogs::openFile(const QString &title, const QString &filter, const QString &startPath)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startPath, filter);
}

QString QtDialogs::saveFile(const QString &title, const QString &filter, const QString &suggestedPath)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

QString QtDialogs::saveFileWithFilter(const QString &title, const QString &filter, const QString &suggestedPath,
                                      QString &chosenFilter)
{
    // Preselects the first filter, the text before the first ";;"; the dialog overwrites
    // chosenFilter with the filter the user picks. Example: "Banks (*.bnk);;All (*)" preselects
    // "Banks (*.bnk)".
    chosenFilter = filter.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter, &chosenFilter);
}

namespace {
// Builds a menu from items, turning each "-" into a separator, and returns the index in items of
// the chosen entry. Separators still use up an index, so for {"Cut", "-", "Paste"} the result is 0
// or 2.
int execMenu(const QStringList &items, const QPoint &at)
{
    QMenu menu;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        // Item texts are shown as they are: "&" is no mnemonic here.
        QAction *a = menu.addAction(QString(items[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Each action stores its index plus one, and the return statement subtracts one again.
        a->setData(i + 1);
    }
    QAction *chosen = menu.exec(at);
    // No chosen action means the menu was dismissed, which gives -1.
    return chosen ? chosen->data().toInt() - 1 : -1;
}
} // namespace

// The menu opens at the mouse pointer moved by dx, dy screen pixels.
int QtDialogs::popupMenu(const QStringList &items, int dx, int dy) { return execMenu(items, QCursor::pos() + QPoint(dx, dy)); }

int QtDialogs::popupMenuAt(const QStringList &items, const QPoint &screenPos) { return execMenu(items, screenPos); }

void QtDialogs::beep() { QApplication::beep(); }

void QtDialogs::openUrl(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }
