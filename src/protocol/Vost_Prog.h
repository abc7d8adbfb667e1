#pragma once
// One preset: the packed 169-byte image exactly as it travels in a dump, and nothing else.
// Name and category are read from and written into the image. Records are copied by value
// whenever they move between containers; a received preset replaces a record, it never
// changes one in place.

#include <QByteArray>
#include <QString>
#include <cstdint>

class Vost_Prog {
public:
    QByteArray Data;

    // Name and category live inside the image; the writers do nothing unless Data is a
    // whole image (169 bytes, all below 0x80). GetCat reads any 169-byte image.
    void SetName(const QString &name);
    void SetCat(std::int64_t category);
    std::int64_t GetCat() const;          // value 38 when below 128, else 0
    QString trimName() const;
    QString Category() const;             // A_____A::CatLabel[GetCat()]

    void INITIALIZE();                    // the default preset of the chosen edition
    void setData(const QByteArray &image);
    void AddCurrent();                    // the current panel values, packed
    QString name() const;                 // always 13 characters, spaces kept
    bool OK() const;                      // holds a preset: Data longer than 100 bytes

    // The preset dump for a bank slot carrying Data, as Transmit_Preset sends it.
    QByteArray Format_Preset(std::int64_t slot) const;
    void setSysexDat(const QByteArray &message);  // Data = the image of a dump message
    void Send_Edit() const;               // to the synthesizer's edit buffer and the panels

    friend bool operator==(const Vost_Prog &, const Vost_Prog &) = default;
};
