#pragma once
// The list of MIDI ports in MIDI Setup. Rows carry no text of their own: each row is
// painted whole from PortName and its index (number and name over the small display
// picture, or on gold when selected). Row r is port number r. Action is raised only for
// the user's choices, never for SELECT_PORT.

#include <QListWidget>
#include <QStringList>

class QPainter;

class MidiListClass : public QListWidget {
    Q_OBJECT
public:
    explicit MidiListClass(QWidget *parent = nullptr);

    QStringList PortName;   // 130 names; row r shows PortName[r]
    bool BLOCKED = false;

    void Event_Open();
    void Set_Ports_In();
    void Set_Ports_Out();
    void add_Row(const QString &name);
    void SELECT_PORT(int index);
    // Paints one row image into g over the rectangle (0, 0, w, h).
    void ROW_DRAW(bool selected, int row, QPainter &g, int w, int h) const;
    int selectedRow() const;

    static constexpr int RowHeight = 22;

Q_SIGNALS:
    void Action();

private:
    void selectionChanged_();
};
