#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace sarvo {

// Our own reader of the RIFF/AVI header: it finds the first video stream's
// header ("strh" of type "vids" inside "hdrl") and gives its rate and scale,
// the stream's frame rate being rate / scale. Only the header is read; the
// film data after it is skipped by the chunk sizes, never walked. Every loop
// advances by at least one chunk header and is bounded, so no input can make
// the reader run long or read outside the bytes it has.

/// How a reading of an AVI header ended.
enum class AviStatus {
    Ok,            ///< rate and scale are set and both above 0
    CannotOpen,    ///< the file cannot be opened for reading
    NotAvi,        ///< the file does not begin with "RIFF" ... "AVI "
    Truncated,     ///< the header ends before the video stream's header does
    Malformed,     ///< a chunk size or list does not fit its place
    NoVideoStream, ///< the header holds no video stream
    ZeroRate,      ///< the video stream's rate or scale is 0
};

/// The frame rate of an AVI file's first video stream: rate / scale.
struct AviFrameRate {
    AviStatus status = AviStatus::CannotOpen;
    std::uint32_t rate = 0;
    std::uint32_t scale = 0;

    bool ok() const { return status == AviStatus::Ok; }
};

/// Reads the frame rate from the bytes of an AVI file (all of it or its
/// beginning: bytes missing after the stream header do not matter).
AviFrameRate ReadAviFrameRate(QByteArrayView bytes);

/// Reads the frame rate from an AVI file on disk; only the header part of
/// the file is read.
AviFrameRate ReadAviFileFrameRate(const QString& path);

/// Short English name of a status, for test output and logs.
const char* AviStatusName(AviStatus status);

} // namespace sarvo
