/*
 * Makes Fontconfig and Qt load their shared state early, discarding the results.
 */
#include "desktop/read_ahead.h"

#include <QImageReader>
#include <fontconfig/fontconfig.h>

namespace fenra {

void readFontConfiguration() {
    FcInit();
}

void listImageReaders() {
    QImageReader::supportedImageFormats();
}

} // namespace fenra
