#pragma once
// One preset: the packed 169-byte image exactly as it travels in a dump.
// Records are copied by value whenever they move between containers.

#include <QByteArray>

class Vost_Prog {
public:
    QByteArray Data;
};
