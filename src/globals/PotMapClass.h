#pragma once
// The pot map panel: a dark panel with the title "POT MAP" and four sections (MOD, OSC,
// FLT, EGR), each with a field that shows the controller its host assigns. Everything is
// drawn once into an off-screen picture; painting only copies it. A press in a field
// raises ShowMenu(field); a press in the top strip drags the panel within its window.

#include "controls/LabelObject.h"

#include <QImage>
#include <QWidget>
#include <array>

class PotMapClass : public QWidget {
    Q_OBJECT
public:
    explicit PotMapClass(QWidget *parent = nullptr);

    // Field records 0..3 (the other slots stay empty) and label records 0..4.
    std::array<LabelObject, 128> ParC;
    std::array<LabelObject, 128> ParL;
    int CurX = 0;
    int CurY = 0;
    bool CDrag = false;

    // Moves the panel's top-left corner to (x, y) and shows it.
    void ShowMe(int x, int y);
    // Draws field index (0..3; any other does nothing) with text and stores the text as its
    // Caption; with redraw, asks for a repaint of the field's rectangle.
    void DrawControl(int index, const QString &text, bool redraw);
    // The field holding (x, y) strictly inside, or -1.
    int FindIndex(int x, int y) const;
    void Initialize();
    void Draw_Label(const LabelObject &record);
    void reDrawRect(int x, int y, int width, int height, bool erase);

    const QImage &BUFF() const { return BUFF_; }

signals:
    void ShowMenu(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void Event_Open();
    QImage BUFF_;
};
