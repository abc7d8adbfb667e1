#pragma once
// The synthesizer's front panel as a control: a widget without focus or layout that
// shows its back buffer. The compact panel sits in the main window, the large one in
// the editing window; each window sets its place and calls Resize.

#include "panel/KD_PanelCore.h"

#include <QWidget>

class KD_Class : public QWidget, public KD_PanelCore {
    Q_OBJECT
public:
    // small: the compact layout; labelSize: value text size in design units (10). The
    // control opens at the given place and size.
    KD_Class(bool small, std::int64_t labelSize, const QRect &geometry, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void applyGeometry(bool move) override;
    void pointerHiddenChanged(bool hidden) override;

    // The mouse and the wheel, handed to the panel in whole panel pixels.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
