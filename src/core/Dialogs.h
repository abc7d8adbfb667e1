#pragma once
// The one door through which the program asks and tells the user: question and message
// boxes, file dialogs, pop-up menus and the alert sound. The program installs the Qt
// implementation at start; tests install a scripted one that answers from a script and
// records every text shown. Qt Core types only, so model code can ask too.

#include <QPoint>
#include <QString>
#include <QStringList>

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // System box with Yes and No (Yes default) and the question icon; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // System box with Yes, No and Cancel (Yes default) and the question icon.
    enum class YesNoCancel { Cancel, Yes, No };
    virtual YesNoCancel askYesNoCancel(const QString &text)
    {
        return askYesNo(text) ? YesNoCancel::Yes : YesNoCancel::Cancel;
    }
    // The program's three-button question box: 0 "&Cancel", 1 "&OK", 2 "&NO". The answer
    // is also left in A_____A::OKselect, as the box's buttons do.
    virtual int questionBox(const QString &text) = 0;
    // The program's one-button message box; returns without waiting for its OK.
    virtual void messageBox(const QString &text) = 0;
    // The platform's plain message box with one OK button; returns when it is closed.
    // Seams that do not tell the two apart show it as messageBox.
    virtual void okBox(const QString &text) { messageBox(text); }
    // File dialogs: the chosen path, or empty when cancelled. filter as Qt's name filters.
    virtual QString openFile(const QString &title, const QString &filter, const QString &startPath) = 0;
    virtual QString saveFile(const QString &title, const QString &filter, const QString &suggestedPath) = 0;
    // The save dialog that also gives the filter the user chose (one of filter's ";;" parts).
    // Seams without it report the first.
    virtual QString saveFileWithFilter(const QString &title, const QString &filter, const QString &suggestedPath,
                                       QString &chosenFilter)
    {
        chosenFilter = filter.section(QStringLiteral(";;"), 0, 0);
        return saveFile(title, filter, suggestedPath);
    }
    // Pop-up menu at the mouse moved by (dx, dy): index of the chosen item or -1. An item
    // "-" is a separator that still takes its index.
    virtual int popupMenu(const QStringList &items, int dx, int dy) = 0;
    // Pop-up menu with its top-left corner at a point of the screen: index of the chosen
    // item or -1. Seams without it open the menu at the mouse.
    virtual int popupMenuAt(const QStringList &items, const QPoint &screenPos)
    {
        (void)screenPos;
        return popupMenu(items, 0, 0);
    }
    // The pop-up menu at the mouse moved by (dx, dy), its answer checked against the items:
    // the index chosen, or -1 when dismissed (no menu for no items).
    int popupChoice(const QStringList &items, int dx = 0, int dy = 0);
    // Opens an address in the user's browser (the fallback opens nothing).
    virtual void openUrl(const QString &url) { (void)url; }
    // The system alert sound.
    virtual void beep() = 0;

    static Dialogs &current();
    // Installs d (not owned); nullptr restores the fallback that answers "no" to everything.
    static void install(Dialogs *d);
};
