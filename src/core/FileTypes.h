#pragma once
// The five kinds of document file the file dialogs offer as filters.

#include <QString>

struct KD_FileType {
    QString Name;        // display name
    QString Extension;   // one extension, as stored (the collection entry keeps its dot)
    QString MacType;
    QString MacCreator;

    // The extension without a leading dot, as file names end.
    QString bareExtension() const;
    // Dialog filter text, e.g. "Vost Kestle Dorran Bank (*.vkd)".
    QString filter() const;
    // True when a file name ends in this kind's extension (letter case ignored).
    bool matches(const QString &fileName) const;
};

namespace KD_FileTypes {
void _Initialize();
const KD_FileType &ApplicationVostvkd();
const KD_FileType &ApplicationVostkdl();
const KD_FileType &ApplicationVostSyx();
const KD_FileType &AplicationVostSkd();
const KD_FileType &BankCollection();
// Several kinds as one filter: "A (*.a);;B (*.b)".
QString joinFilters(std::initializer_list<const KD_FileType *> types);
}
