#include "subtitle/filetext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>

namespace sarvo {

namespace {

constexpr const char* kCodePage = "windows-1250";

// The code page as two tables, built once with Qt's converter: a file of
// millions of lines is then converted at memory speed.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    std::array<std::uint8_t, 65536> fromUnicode{};
    std::array<bool, 65536> encodable{};

    CodePage()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder(kCodePage);
        const QString decoded = decoder.decode(all);
        if (decoded.size() != 256)
            qFatal("The Windows-1250 converter is missing");
        for (int b = 0; b < 256; ++b) {
            const char16_t c = decoded[b].unicode();
            toUnicode[size_t(b)] = c;
            fromUnicode[c] = std::uint8_t(b);
            encodable[c] = true;
        }
    }
};

const CodePage& Table()
{
    static const CodePage table;
    return table;
}

} // namespace

QString DecodeFileText(QByteArrayView bytes)
{
    const CodePage& page = Table();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = page.toUnicode[in[i]];
    return text;
}

QByteArray EncodeFileText(QStringView text)
{
    const CodePage& page = Table();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!page.encodable[in[i]]) {
            // A character outside the code page: Qt's converter decides.
            QStringEncoder encoder(kCodePage);
            return encoder.encode(text);
        }
        out[i] = page.fromUnicode[in[i]];
    }
    return bytes;
}

std::vector<QStringView> SplitLines(QStringView text)
{
    std::vector<QStringView> lines;
    const qsizetype n = text.size();
    const QChar* data = text.data();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && data[end] != u'\n' && data[end] != u'\r')
            ++end;
        lines.push_back(text.mid(pos, end - pos));
        // A CR ends the line's text; whatever follows it up to the LF is skipped.
        while (end < n && data[end] != u'\n')
            ++end;
        pos = end + 1;
    }
    return lines;
}

FileResult ReadFileLines(const QString& path, FileLines& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString()};
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        // Only a UTF-8 file starts with this mark: its text is read as such
        // and is written back in the code page.
        out.text = QString::fromUtf8(view.sliced(3));
    } else {
        out.text = DecodeFileText(view);
    }
    out.lines = SplitLines(out.text);
    return {true, {}};
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {false, QStringLiteral("%1 is not a file").arg(path)};
    // The owner's write bit, not access(): a read-only file stays read-only
    // for every user of the program.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return {false, QStringLiteral("%1 is read-only").arg(path)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace sarvo
