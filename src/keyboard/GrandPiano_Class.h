#pragma once
// The on-screen piano: a keyboard drawn from pictures that finds the key under the
// pointer. A press and drag turn on every key the pointer reaches (Key_ON); the release,
// or losing the window during a press, turns them all off in ascending order (Key_OFF).
// A contextual click raises LeftClick with the last key reached. A status line is drawn
// in the strip below the keys. The control sends no MIDI itself.

#include <QImage>
#include <QWidget>
#include <array>

class GrandPiano_Class : public QWidget {
    Q_OBJECT
public:
    explicit GrandPiano_Class(QWidget *parent = nullptr);

    QColor Backcolor = QColor(0x29, 0x29, 0x29);
    int Value = 0;    // last key reached
    int CurX = 0;     // pressed picture's x origin of the last hit test
    int CurK = 0;     // its picture index
    int xqx = -1;     // x of the last pointer position handled
    int KEYON = -1;   // last key turned on
    std::array<bool, 128> KON{};

    const QImage &BUFF() const { return buff_; }
    bool pressing() const { return pressing_; }

    // Hit test at control coordinates: sets CurX and CurK; -1 outside 0..676.
    int PianoZone(int x, int y);
    void PaintKey(int key);
    void SetParamerStat(const QString &text);

    // The mouse steps, in control coordinates.
    void pressAt(int x, int y, bool contextual);
    void dragTo(int x, int y);
    void releaseAll();

signals:
    void Key_ON(int key);
    void Key_OFF(int key);
    void LeftClick(int key);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void drawKeysUp();
    QImage buff_;
    bool pressing_ = false;
};
