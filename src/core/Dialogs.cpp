/*
 * Keeps the one Dialogs object the program asks through. A silent fallback answers until install
 * sets another, and popupChoice checks a menu's answer against its items.
 */
#include "core/Dialogs.h"

namespace {
// Used before the program or a test installs its own: never blocks, never agrees.
class SilentDialogs final : public Dialogs {
public:
    bool askYesNo(const QString &) override { return false; }
    int questionBox(const QString &) override { return 0; }
    void messageBox(const QString &) override {}
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    int popupMenu(const QStringList &, int, int) override { return -1; }
    void beep() override {}
};

// A static fallback object lets current() return a reference in every case, even before anything
// is installed.
SilentDialogs silent;
// Not owned: whoever installs it must outlive its use or install nullptr again.
Dialogs *installed = nullptr;
}

Dialogs &Dialogs::current() { return installed ? *installed : silent; }
void Dialogs::install(Dialogs *d) { installed = d; }

int Dialogs::popupChoice(const QStringList &items, int dx, int dy)
{
    // With no items no menu is shown at all.
    if (items.isEmpty())
        return -1;
    const int r = popupMenu(items, dx, dy);
    // An answer outside the items counts as dismissed: with three items, a seam returning 5 gives
    // -1.
    return r >= 0 && r < items.size() ? r : -1;
}
