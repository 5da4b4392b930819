// libFuzzer entry over the subtitle reader: the line reader must give the
// same lines whatever the size of its read pieces; arbitrary bytes are then
// decoded and read as a file of each kind of read the editor does (main subtitle, second
// subtitle into rows already there, second file of a 2 CD join in time and in
// frame notation). The rows read are then written back in both notations and
// the time-based text is read once more. Nothing touches the disk, and Qt
// needs no application object for any of it.

#include "subtitle/filetext.h"
#include "subtitle/reader.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "subtitle/writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace sarvo;

// Sinks that take every report and keep a little of it, so that the code
// building the reports runs as it does under the editor.
class CountingProblems final : public ProblemSink {
public:
    void clearProblems() override { count = 0; }
    void addProblem(const QStringList& lines) override { count += int(lines.size()); }
    int count = 0;
};

class CountingProgress final : public ProgressSink {
public:
    void showProgress() override { ++shown; }
    void setProgress(int percent) override { last = percent; }
    void hideProgress() override { --shown; }
    int shown = 0;
    int last = 0;
};

class CountingNotation final : public NotationSink {
public:
    void setNotation(TimeMode mode) override { last = mode; }
    TimeMode last = TimeMode::Time;
};

class CountingMessages final : public MessageSink {
public:
    void showMessage(const Message& message) override { count += int(message.line1.size()) + 1; }
    int count = 0;
};

// Rows as the editor holds them before a second subtitle or the second file
// of a join is read.
void FillRows(SubtitleRows& rows)
{
    rows.table.appendRow(
        {QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,500"), QStringLiteral("Első sor|második sor")});
    rows.table.appendRow(
        {QStringLiteral("00:00:03,000"), QStringLiteral("00:00:04,200"), QStringLiteral("Tűz ég, ő üzen")});
    rows.table.appendRow({QStringLiteral("00:00:05,000"), QStringLiteral("00:00:06,000"), QString()});
}

// Writes a table in both notations and from both text fields, and passes the
// results through the encoder as a save would.
void WriteBack(const SubtitleRows& rows)
{
    for (int field : {int(kSzoveg), int(kSzoveg2)}) {
        (void)EncodeFileText(TimeFileText(rows.table, field, true));
        (void)EncodeFileText(TimeFileText(rows.table, field, false));
        (void)EncodeFileText(FrameFileText(rows.table, field));
    }
}

// The lines of the bytes read in pieces of the given size (0: as the reader
// chooses); the count taken first (the gauge's) must be the number read.
QStringList LinesInPieces(const QByteArray& bytes, qsizetype piece)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, piece);
    if (!reader.countLines().ok)
        __builtin_trap();
    QStringList lines;
    QStringView line;
    while (reader.next(line))
        lines << line.toString();
    if (reader.lineCount() != lines.size())
        __builtin_trap();
    return lines;
}

void Read(const QByteArray& lines, SubtitleRows& rows, const ReadOptions& options, const ReadSinks& sinks = ReadSinks{})
{
    (void)ReadSubtitleData(lines, rows, options, sinks);
    WriteBack(rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray lines(reinterpret_cast<const char*>(data), qsizetype(size));

    // The same lines wherever the edges of the read pieces fall (a CR LF or
    // a CR CR LF cut between two of them included).
    const QStringList whole = LinesInPieces(lines, 0);
    for (qsizetype piece : {3, 4, 7, 64})
        if (LinesInPieces(lines, piece) != whole)
            __builtin_trap();

    // The main subtitle into an empty table, without and with sinks.
    SubtitleRows main;
    Read(lines, main, ReadOptions{});
    {
        CountingProblems problems;
        CountingProgress progress;
        CountingNotation notation;
        CountingMessages messages;
        SubtitleRows rows;
        Read(lines, rows, ReadOptions{}, ReadSinks{&problems, &progress, &notation, &messages});
    }

    // A second subtitle into rows already there.
    {
        SubtitleRows rows;
        FillRows(rows);
        ReadOptions options;
        options.target = SubtitleTarget::Second;
        Read(lines, rows, options);
    }

    // The second file of a join, starting at a time and at a frame.
    for (const QString& start : {QStringLiteral("00:00:10,000"), QStringLiteral("250")}) {
        SubtitleRows rows;
        FillRows(rows);
        ReadOptions options;
        options.join2cd = true;
        options.cd2Start = start;
        Read(lines, rows, options);
    }

    // What the writer made of the main read, read back.
    const QByteArray written = EncodeFileText(TimeFileText(main.table, kSzoveg, true));
    SubtitleRows reread;
    Read(written, reread, ReadOptions{});
    return 0;
}
