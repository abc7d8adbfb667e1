#pragma once
// A two-picture button: shows PicOn[Value] once SetValue has been called, nothing before.
// A release after a press on it toggles Value and raises Click, wherever the pointer is
// then (the press grabs the mouse).

#include <QPixmap>
#include <QWidget>
#include <array>

class ButClass : public QWidget {
    Q_OBJECT
public:
    explicit ButClass(QWidget *parent = nullptr);

    std::array<QPixmap, 2> PicOn;   // 0 off, 1 on; filled by the owner
    int Value = 0;

    void SetValue(int value);
    void PaintMe();
    // The picture shown now (null until the first SetValue, or when its entry is empty).
    const QPixmap &backdrop() const { return backdrop_; }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap backdrop_;
};
