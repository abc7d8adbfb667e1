/*
 * Gives the default preset image from the factory resource, or an empty image when it is unusable.
 */
#include "protocol/DefaultPreset.h"

#include "core/GlobalState.h"
#include "core/TextResources.h"
#include "protocol/PairPacking.h"

namespace Vost_Functions_Module {
QByteArray Initial_PNL()
{
    if (A_____A::KDModel != 1 && A_____A::KDModel != 2)
        return QByteArray();
    // A resource shorter than 169 bytes fails the size check below.
    const QByteArray image = _x_vostkdCV::vostkdCV().left(KD_Pack::ImageSize);
    return KD_Pack::isWholeImage(image) ? image : QByteArray();
}
} // namespace Vost_Functions_Module
