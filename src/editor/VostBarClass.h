#pragma once
// The editing window's top bar: preset box, status field and the "Global Setting" and
// "Pot Map" buttons, drawn into a 1000 x 20 back buffer made when the bar is created.
// A press on a label emits ShowMenu(index); moving onto another label lights it and emits
// MouseOver(index). Presses are never taken.

#include "editor/VostBarModel.h"

#include <QImage>
#include <QWidget>

class VostBarClass : public QWidget {
    Q_OBJECT
public:
    explicit VostBarClass(QWidget *parent = nullptr);

    void SetPatchName(const QString &text);
    void reDraw(bool erase) { (void)erase, update(); }
    void reDrawRect(int x, int y, int w, int h, bool erase) { (void)erase, update(x, y, w, h); }

    const VostBarModel::Labels &labels() const { return ParL; }
    int CurM() const { return hover_.CurM(); }
    const QImage &buffer() const { return BUFF; }

signals:
    void ShowMenu(int index);
    void MouseOver(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void DrawLabel(const LabelObject &label);
    void DrawControl(int index, const QString &text, bool refresh);
    void PaintBUFF(bool refresh);
    void ControlFocus(const LabelObject &label, bool on);
    void apply(const VostBarModel::HoverResult &r);

    VostBarModel::Labels ParL;
    VostBarModel::Hover hover_;
    QImage BUFF;
};
