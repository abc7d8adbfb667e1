/*
 * Declares QtDialogs, which overrides each of these Dialogs calls with a Qt widget shown over the
 * active window; the implementations are in QtDialogs.cpp.
 */
#pragma once
// The dialogs of the running program, shown with Qt.

#include "core/Dialogs.h"

class QtDialogs : public Dialogs {
public:
    bool askYesNo(const QString &text) override;
    YesNoCancel askYesNoCancel(const QString &text) override;
    int questionBox(const QString &text) override;
    void messageBox(const QString &text) override;
    void okBox(const QString &text) override;
    void openUrl(const QString &url) override;
    QString openFile(const QString &title, const QString &filter, const QString &startPath) override;
    QString saveFile(const QString &title, const QString &filter, const QString &suggestedPath) override;
    QString saveFileWithFilter(const QString &title, const QString &filter, const QString &suggestedPath,
                               QString &chosenFilter) override;
    // Both return the 0-based position in items of the chosen entry, counting separators, or -1
    // when the menu is dismissed.
    int popupMenu(const QStringList &items, int dx, int dy) override;
    int popupMenuAt(const QStringList &items, const QPoint &screenPos) override;
    void beep() override;
};
