#pragma once

#include <QByteArray>
#include <QImage>

namespace sarvo {

/// Decodes a JPEG file's bytes with libjpeg into an RGB32 image. Damaged,
/// truncated or unsupported data (CMYK, more than 64 megapixels) gives a null
/// image; libjpeg's messages are never printed and its errors never end the
/// program.
QImage DecodeJpeg(const QByteArray& data);

} // namespace sarvo
