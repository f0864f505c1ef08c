// Encodes pictures as a 16-colour icon file (4 bits a pixel, standard palette, AND mask).
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace artgen {

// One icon file holding every picture, in the order given. Pixels with alpha below one half are
// transparent; every other pixel takes the nearest colour of the standard 16-colour palette.
QByteArray encodeIcon16(const std::vector<QImage>& pictures);

} // namespace artgen
