#pragma once
// The one road computer keys take to note playing. Windows register their key-down
// handler; a key press aimed at any control of a registered window is offered to it first
// (the key state records the press before), and a key it consumes goes no further. While
// the focus widget edits text the route leaves every key alone.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace KeyRoute {
using Handler = std::function<bool(const QString &key)>;
// window's handler for keys aimed at it or any of its controls (held until it is deleted).
void add(QWidget *window, Handler handler);
// Installs the application-wide filter (once).
void install();
// True when w takes typed text: line and text edits, spin boxes, editable combo boxes and
// open item-view editors.
bool editsText(const QWidget *w);
}

// The computer keyboard as the release poll's note player.
namespace KeyNotePlayer {
void install();
}
