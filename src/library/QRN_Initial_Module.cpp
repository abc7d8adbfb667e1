/*
 * Keeps a fixed table of the default category names and copies it into the global category labels.
 * InitCat overwrites the labels, while FillEmptyCat fills only the empty ones. The two box
 * functions forward to the dialog service, and the question box stores its answer in a global.
 */
#include "library/QRN_Initial_Module.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"

namespace QRN_Initial_Module {
namespace {
// Exactly 32 entries, one per category index. The null at index 27 makes both fill functions skip
// that category.
const char *const defaultNames[] = {
        "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead", "Res Lead", "Sync",
        "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass", "Brass", "Instruments", "Evolution", "Motion",
        "Synth", "Vox", "Bells", "Sound FX", "Sequence", "Percussion", "Classic", "Generic",
        "Harmonics", "Ring", "Noise", nullptr, "Bright Bass", "Res Bass", "Sub Bass", "Sound FX"};
}

void InitCat()
{
    // Replaces every label except number 27, including labels the user has renamed.
    for (int i = 0; i < 32; ++i)
        if (defaultNames[i])
            A_____A::CatLabel[i] = QString::fromLatin1(defaultNames[i]);
}

void FillEmptyCat()
{
    for (int i = 0; i < 32; ++i)
        if (defaultNames[i] && A_____A::CatLabel[i].isEmpty())
            A_____A::CatLabel[i] = QString::fromLatin1(defaultNames[i]);
}

// Callers read OKselect afterwards instead of a return value.
void MqBOX(const QString &text) { A_____A::OKselect = Dialogs::current().questionBox(text); }

void MxBOX(const QString &text) { Dialogs::current().messageBox(text); }
} // namespace QRN_Initial_Module
