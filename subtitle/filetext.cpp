#include "subtitle/filetext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace sarvo {

namespace {

constexpr const char* kCodePage = "windows-1250";

} // namespace

QString DecodeFileText(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray EncodeFileText(QStringView text)
{
    QStringEncoder encoder(kCodePage);
    return encoder.encode(text);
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
