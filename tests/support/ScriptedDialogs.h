#pragma once
// Dialogs for tests: answers come from queues set by the test; every text shown is recorded.

#include "core/Dialogs.h"

#include <QList>
#include <QStringList>

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    // Answers, used front first; when a queue is empty the default answer is given.
    QList<bool> yesNo;          // default: false (No)
    QList<int> questions;       // default: 0 (Cancel); also left in A_____A::OKselect
    QStringList openPaths;      // default: empty (cancelled)
    QStringList savePaths;      // default: empty (cancelled)
    QList<int> menuChoices;     // default: -1 (dismissed)

    // What was shown, in order: "yesno: text", "question: text", "message: text",
    // "open: title", "save: title", "menu: a|b|c", "beep".
    QStringList shown;
    QStringList messages() const;   // just the message-box texts

    bool askYesNo(const QString &text) override;
    int questionBox(const QString &text) override;
    void messageBox(const QString &text) override;
    QString openFile(const QString &title, const QString &filter, const QString &startPath) override;
    QString saveFile(const QString &title, const QString &filter, const QString &suggestedPath) override;
    int popupMenu(const QStringList &items, int dx, int dy) override;
    void beep() override;

    QString lastFilter;
    QString lastSuggestedPath;
};
