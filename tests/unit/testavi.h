#pragma once

// Small AVI files put together chunk by chunk, for the tests that read them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace sarvo::test {

inline QByteArray Le32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

/// A chunk with its id, size and data, padded to an even length.
inline QByteArray Chunk(const char* id, const QByteArray& data)
{
    QByteArray c = QByteArray(id, 4) + Le32(std::uint32_t(data.size())) + data;
    if (data.size() % 2)
        c += '\0';
    return c;
}

inline QByteArray List(const char* type, const QByteArray& content)
{
    return Chunk("LIST", QByteArray(type, 4) + content);
}

inline QByteArray Riff(const QByteArray& content, const char* form = "AVI ")
{
    return Chunk("RIFF", QByteArray(form, 4) + content);
}

/// A stream header of a kind ("vids", "auds") with scale and rate, size
/// bytes long (56 in a real file).
inline QByteArray StreamHeader(const char* kind, std::uint32_t rate, std::uint32_t scale, int size = 56)
{
    QByteArray h = QByteArray(kind, 4) + QByteArray("MJPG") + Le32(0) + Le32(0) + Le32(0) + Le32(scale) + Le32(rate);
    h.resize(size, '\0');
    return Chunk("strh", h);
}

inline QByteArray StreamList(const QByteArray& strh)
{
    return List("strl", strh + Chunk("strf", QByteArray(40, '\1')));
}

inline QByteArray MainHeader()
{
    return Chunk("avih", QByteArray(56, '\0'));
}

inline QByteArray Movie()
{
    return List("movi", Chunk("00dc", QByteArray(101, 'x')));
}

/// A whole AVI file with one video stream of rate / scale frames a second.
inline QByteArray Avi(std::uint32_t rate, std::uint32_t scale)
{
    return Riff(List("hdrl", MainHeader() + StreamList(StreamHeader("vids", rate, scale))) + Movie()
                + Chunk("idx1", QByteArray(16, '\0')));
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace sarvo::test
