#pragma once
// Dialogs for tests: answers come from queues set by the test; every text shown is recorded.

#include "core/Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    // Answers, used front first; when a queue is empty the default answer is given.
    QList<bool> yesNo;          // default: false (No)
    QList<YesNoCancel> yesNoCancel;   // default: Cancel
    QList<int> questions;       // default: 0 (Cancel); also left in A_____A::OKselect
    QStringList openPaths;      // default: empty (cancelled)
    QStringList savePaths;      // default: empty (cancelled)
    QList<int> saveFilterChoices;   // index of the filter chosen with a save path; default 0
    QList<int> menuChoices;     // default: -1 (dismissed)

    // What was shown, in order, each entry led by the box that showed it: "yesno: text", "yesnocancel: text",
    // "question: text", "message: text" (the program's message box), "ok: text" (the
    // platform's plain OK box), "open: title", "save: title", "menu: a|b|c", "url: address", "beep".
    QStringList shown;

    // The two one-button boxes.
    enum class Box { Message, Ok };
    QStringList messages() const;          // the texts of both, in order
    QStringList messages(Box box) const;   // the texts one of them showed

    bool askYesNo(const QString &text) override;
    YesNoCancel askYesNoCancel(const QString &text) override;
    int questionBox(const QString &text) override;
    void messageBox(const QString &text) override;
    void okBox(const QString &text) override;
    QString openFile(const QString &title, const QString &filter, const QString &startPath) override;
    QString saveFile(const QString &title, const QString &filter, const QString &suggestedPath) override;
    QString saveFileWithFilter(const QString &title, const QString &filter, const QString &suggestedPath,
                               QString &chosenFilter) override;
    int popupMenu(const QStringList &items, int dx, int dy) override;
    int popupMenuAt(const QStringList &items, const QPoint &screenPos) override;
    void beep() override;

    QList<QPoint> menuPoints;   // the screen point of each popupMenuAt, in order
    void openUrl(const QString &url) override;
    // Runs while a one-button box is up, with its text (what a nested event loop would do).
    std::function<void(const QString &)> whileBoxUp;

    QString lastFilter;
    QString lastSuggestedPath;
};
