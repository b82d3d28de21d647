// Bitmaps are stored as 8-bit BMP files in the Qt resource system under
// ":/bitmaps/<id>.bmp", so a numeric id is all the program needs to name one.
#include "graphics/Graphics.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tk {

void TBitmap::LoadFromResourceID(int id) {
    const QImage stored(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
    if (stored.isNull())
        throw std::runtime_error("bitmap resource " + std::to_string(id) + " not found");
    const QImage image = stored.convertToFormat(QImage::Format_RGB32);
    SetSize(image.width(), image.height());
    for (int y = 0; y < height_; ++y)
        std::memcpy(ScanLine(y), image.constScanLine(y),
                    static_cast<std::size_t>(width_) * sizeof(std::uint32_t));
}

} // namespace tk
