#pragma once
// What the program's windows share: their fonts, controls built from rows of layout data,
// where they open, and a dialog that only its own buttons can close.

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <span>

class QLabel;

namespace KdWindowKit {
// The system font at a size in pixels (the layouts are in pixels, so are their fonts).
QFont systemFontPx(int px, bool bold = false);
// "Arial" at a size in pixels (Liberation Sans where Arial itself is not installed).
QFont arialPx(int px, bool bold = false);
// "Arial" at a size in points, for pictures drawn at 72 dpi where a point is a pixel.
QFont arialPt(double points, bool bold = false);

// A control's font in a layout row: the system font or "Arial" at a pixel size, or none
// (the control keeps the font it inherits).
struct FontSpec {
    enum Face { Inherit, System, Arial } face = Inherit;
    int px = 0;
    bool bold = false;
    QFont font() const;
};
constexpr FontSpec SystemPx(int px, bool bold = false) { return {FontSpec::System, px, bold}; }
constexpr FontSpec ArialPx(int px, bool bold = false) { return {FontSpec::Arial, px, bold}; }

// How a row's control is made: a function that creates it as a child of the window.
using Kind = QWidget *(*)(QWidget *parent);
template <class W>
QWidget *make(QWidget *parent)
{
    return new W(parent);
}
QWidget *makeHorizontalSlider(QWidget *parent);

// One control of a fixed-geometry window. text goes to labels, buttons and line edits
// (nullptr: none); the name becomes the control's object name. Rows are constant data:
// a window's layout is a constexpr table of them.
struct Row {
    const char *name;
    Kind kind;
    const char *text;
    QRect rect;
    FontSpec font;
};

// The controls built from rows, by name.
class Controls {
public:
    // The control of that name as a W; nullptr for an unknown name or another class.
    template <class W>
    W *get(const char *name) const
    {
        return qobject_cast<W *>(byName_.value(QString::fromLatin1(name)));
    }

private:
    friend Controls build(QWidget *parent, std::span<const Row> rows);
    QHash<QString, QWidget *> byName_;
};

// Creates one control per row as children of parent, in row order (which is also their
// focus order): object name, text, geometry and font.
Controls build(QWidget *parent, std::span<const Row> rows);
inline Controls build(QWidget *parent, std::initializer_list<Row> rows)
{
    return build(parent, std::span<const Row>(rows.begin(), rows.size()));
}

// A label whose layout was drawn for a narrower system font: it takes font at its own
// pixel size, or one pixel smaller at a time, down to 9 px, while its text (its widest
// line) is wider than its contents. Call it again with the same font after the text
// changes.
void shrinkToFit(QLabel *label, const QFont &font);

// The primary screen's geometry ("the main screen").
QRect mainScreen();
// Top-left that centres a window of this size over host, or over the primary screen
// when there is no host. Integer halves truncate toward zero.
QPoint centredTopLeft(const QSize &size, const QWidget *host);
// The window the user was working in, not counting w itself.
QWidget *activeWindowBesides(const QWidget *w);

// Whether the system shows its dark appearance: the window colour of w's palette (the
// application's without w) has a lightness below 128. Windows ask at every paint. Tests
// force an answer with setDarkAppearanceOverride (nullopt: ask the palette again).
bool darkAppearance(const QWidget *w = nullptr);
void setDarkAppearanceOverride(std::optional<bool> dark);
}

// A dialog without close, minimise or maximise buttons that closes only through its own
// buttons: Escape and a window-manager close are ignored, so a caller always finds the
// answer just given. It is deleted when it closes and never keeps the program running;
// a button's close retires it from its single-window accessor.
class ButtonOnlyDialog : public QDialog {
    Q_OBJECT
public:
    explicit ButtonOnlyDialog(QWidget *parent = nullptr);
    // True once a button has closed it.
    bool closedByButton() const { return closing_; }

protected:
    void closeByButton(int result = QDialog::Accepted);
    void reject() override {}
    void closeEvent(QCloseEvent *e) override;

private:
    bool closing_ = false;
};
