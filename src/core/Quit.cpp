/*
 * Keeps the registered saving steps and the optional extra quit question in function-local
 * statics. runSteps runs every step even after one fails, collecting the names of the failed steps
 * and pointers to the steps that succeeded. QuitApp uses those pointers to call each stay action
 * when the user chooses to remain.
 */
#include "core/Quit.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"

#include <QStringList>

namespace Migration_Module {
namespace {
std::vector<SaveStep> &steps()
{
    static std::vector<SaveStep> list;
    return list;
}

std::function<bool()> &quitQuestion()
{
    static std::function<bool()> q;
    return q;
}
} // namespace

void setQuitQuestion(std::function<bool()> question) { quitQuestion() = std::move(question); }

void setQuitSaveSteps(std::vector<SaveStep> s) { steps() = std::move(s); }
const std::vector<SaveStep> &quitSaveSteps() { return steps(); }

namespace {
QStringList runSteps(std::vector<const SaveStep *> &done)
{
    QStringList failed;
    // Steps run in registration order; an exception counts as a failure, so the later steps still
    // run.
    for (const SaveStep &s : steps()) {
        bool ok = false;
        try {
            ok = s.run();
        } catch (...) {
            ok = false;
        }
        if (ok)
            done.push_back(&s);
        else
            failed << s.what;
    }
    return failed;
}
} // namespace

QStringList SaveAll()
{
    // Set before the steps run, so a later QuitApp returns false at once without asking anything.
    QUITED = true;
    std::vector<const SaveStep *> done;
    return runSteps(done);
}

bool QuitApp()
{
    // The quit is already confirmed, so nothing is asked and the quit goes on.
    if (QUITED)
        return false;
    if (!Dialogs::current().askYesNo(QStringLiteral("Are you sure you want to exit?")))
        return true;
    if (quitQuestion() && !quitQuestion()())
        return true;
    QUITED = true;

    std::vector<const SaveStep *> done;
    const QStringList failed = runSteps(done);
    if (failed.isEmpty())
        return false;

    // Something was not saved: say what, and let the user stay to try again.
    const QString text = QStringLiteral("These could not be saved:\n") + failed.join(QLatin1Char('\n'))
                         + QStringLiteral("\n\nQuit anyway?");
    if (Dialogs::current().askYesNo(text))
        return false;
    // Cleared so that a later QuitApp asks the question again.
    QUITED = false;
    // Staying: undo what the steps that succeeded did beyond saving (the MIDI step closed MIDI).
    for (const SaveStep *s : done)
        if (s->stay)
            s->stay();
    return true;
}
} // namespace Migration_Module
