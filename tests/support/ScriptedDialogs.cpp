/*
 * Implements the scripted dialogs: each box appends a tagged entry to shown and takes its answer
 * from the front of its queue, falling back to a fixed default when the queue is empty.
 * Message-box and OK-box texts are recorded under separate prefixes, which both messages overloads
 * strip to return the bare texts.
 */
#include "support/ScriptedDialogs.h"

#include "core/GlobalState.h"

namespace {
// The same prefixes are used to record and to filter, so the two stay in step.
const QLatin1String MessagePrefix("message: ");
const QLatin1String OkPrefix("ok: ");
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    // Entries of both boxes are kept interleaved in the order they were shown.
    for (const QString &s : shown)
        if (s.startsWith(MessagePrefix))
            out << s.mid(MessagePrefix.size());
        else if (s.startsWith(OkPrefix))
            out << s.mid(OkPrefix.size());
    return out;
}

QStringList ScriptedDialogs::messages(Box box) const
{
    // Box::Ok selects OK-box entries; any other value selects message-box entries.
    const QLatin1String prefix = box == Box::Ok ? OkPrefix : MessagePrefix;
    QStringList out;
    for (const QString &s : shown)
        if (s.startsWith(prefix))
            out << s.mid(prefix.size());
    return out;
}

bool ScriptedDialogs::askYesNo(const QString &text)
{
    shown << QStringLiteral("yesno: ") + text;
    return yesNo.isEmpty() ? false : yesNo.takeFirst();
}

Dialogs::YesNoCancel ScriptedDialogs::askYesNoCancel(const QString &text)
{
    shown << QStringLiteral("yesnocancel: ") + text;
    return yesNoCancel.isEmpty() ? YesNoCancel::Cancel : yesNoCancel.takeFirst();
}

int ScriptedDialogs::questionBox(const QString &text)
{
    shown << QStringLiteral("question: ") + text;
    // OKselect is written even when the default 0 is given.
    const int answer = questions.isEmpty() ? 0 : questions.takeFirst();
    // As the real box's buttons do.
    A_____A::OKselect = answer;
    return answer;
}

void ScriptedDialogs::messageBox(const QString &text) { shown << MessagePrefix + text; }

void ScriptedDialogs::okBox(const QString &text)
{
    shown << OkPrefix + text;
    // The hook runs after the entry is recorded, so it already finds this text in shown.
    if (whileBoxUp)
        whileBoxUp(text);
}

void ScriptedDialogs::openUrl(const QString &url) { shown << QStringLiteral("url: ") + url; }

QString ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &startPath)
{
    shown << QStringLiteral("open: ") + title;
    lastFilter = filter;
    lastSuggestedPath = startPath;
    return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
}

QString ScriptedDialogs::saveFile(const QString &title, const QString &filter, const QString &suggestedPath)
{
    shown << QStringLiteral("save: ") + title;
    lastFilter = filter;
    lastSuggestedPath = suggestedPath;
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

QString ScriptedDialogs::saveFileWithFilter(const QString &title, const QString &filter, const QString &suggestedPath,
                                            QString &chosenFilter)
{
    // The chosen index selects one ";;" section: with "Sysex (*.syx);;All (*)" and choice 1,
    // chosenFilter is "All (*)". An index past the last section gives an empty filter. The call
    // then takes one save path through saveFile, so it consumes one entry from each queue.
    const int index = saveFilterChoices.isEmpty() ? 0 : saveFilterChoices.takeFirst();
    chosenFilter = filter.section(QStringLiteral(";;"), index, index);
    return saveFile(title, filter, suggestedPath);
}

int ScriptedDialogs::popupMenu(const QStringList &items, int, int)
{
    shown << QStringLiteral("menu: ") + items.join(QLatin1Char('|'));
    return menuChoices.isEmpty() ? -1 : menuChoices.takeFirst();
}

int ScriptedDialogs::popupMenuAt(const QStringList &items, const QPoint &screenPos)
{
    // Only the point is stored here; the entry in shown and the answer come from popupMenu, so
    // both menu calls share one queue.
    menuPoints << screenPos;
    return popupMenu(items, 0, 0);
}

void ScriptedDialogs::beep() { shown << QStringLiteral("beep"); }
