/*
 * Keeps one ordered list of named resets, each marked as state or wiring. all() makes two passes
 * over the list, so every state reset runs before any wiring reset.
 */
#include "core/Reset.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace KD_Reset {
namespace {
struct Entry {
    QString name;
    std::function<void()> run;
    bool wiring;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

void put(const QString &name, std::function<void()> reset, bool wiring)
{
    // A repeated name keeps its first position in the list, but its function and its
    // state-or-wiring kind are replaced.
    for (Entry &e : entries())
        if (e.name == name) {
            e.run = std::move(reset);
            e.wiring = wiring;
            return;
        }
    entries().push_back({name, std::move(reset), wiring});
}

void run(bool wiring)
{
    for (const Entry &e : entries())
        if (e.wiring == wiring && e.run)
            e.run();
}
} // namespace

void add(const QString &name, std::function<void()> reset) { put(name, std::move(reset), false); }
void addWiring(const QString &name, std::function<void()> reset) { put(name, std::move(reset), true); }

void all()
{
    run(false);
    run(true);
}

void state() { run(false); }

QStringList names()
{
    QStringList out;
    for (const Entry &e : entries())
        out << e.name;
    return out;
}
} // namespace KD_Reset
