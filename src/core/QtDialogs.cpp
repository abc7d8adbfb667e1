#include "core/QtDialogs.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

bool QtDialogs::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::questionBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kestle Dorran Tonewright"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton *cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(QStringLiteral("&NO"), QMessageBox::ActionRole);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    QApplication::beep();
    box.exec();
    if (box.clickedButton() == ok)
        return 1;
    if (box.clickedButton() == no)
        return 2;
    (void)cancel;
    return 0;
}

void QtDialogs::messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kestle Dorran Tonewright"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    QApplication::beep();
    box.exec();
}

QString QtDialogs::openFile(const QString &title, const QString &filter, const QString &startPath)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startPath, filter);
}

QString QtDialogs::saveFile(const QString &title, const QString &filter, const QString &suggestedPath)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

int QtDialogs::popupMenu(const QStringList &items, int dx, int dy)
{
    QMenu menu;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction *a = menu.addAction(items[i]);
        a->setData(i + 1);
    }
    QAction *chosen = menu.exec(QCursor::pos() + QPoint(dx, dy));
    return chosen ? chosen->data().toInt() - 1 : -1;
}

void QtDialogs::beep() { QApplication::beep(); }
