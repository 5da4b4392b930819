/*
 * Turns one workbench table back into the text of its notation, either as a string or, through
 * WriteRowsFile, as a file. EmitTimeSide and EmitFrameSide walk the rows once, writing through any
 * Out that has write(). When notes are given, they are told of every finished row so unencodable
 * characters can be tied to rows. A RowGauge moves the progress during the walk.
 * CheckTranslationSide validates the start and end values before a save, and the message helpers
 * give the boxes around it.
 */
#include "translation/translationsave.h"

#include "subtitle/filewriter.h"

namespace sarvo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The gauge of a walk over the rows.
class RowGauge {
public:
    // counter_ starts at 1 and the gauge moves only at multiples of step_: with step_ 4 it shows 1
    // when counter_ reaches 4 and 2 at 8, never above 100.
    RowGauge(ProgressSink* progress, int rows) : progress_(progress), step_(ProgressStep(rows)) {}
    void tick()
    {
        ++counter_;
        if (progress_ && step_ > 0 && counter_ % step_ == 0)
            progress_->setProgress(std::min(100, counter_ / step_));
    }

private:
    ProgressSink* progress_;
    int step_;
    int counter_ = 1;
};

// The two layouts, written piece by piece into a text or straight into a
// file; notes (when given) learn of each row written.
template <class Out>
void EmitTimeSide(const RowTable& table, Out& out, ProgressSink* progress, UnencodableNotes* notes = nullptr)
{
    static const QString arrow = QStringLiteral(" --> ");
    const int rows = table.totalRowCount();
    RowGauge gauge(progress, rows);
    int number = 1;
    // wroteAny and afterBlank decide the separating blank line. Entries A and B on consecutive
    // rows come out as "1", A's timing and text, an empty line, then "2". With a fully empty row
    // between them, that row's CR LF is the only separator.
    bool wroteAny = false;
    bool afterBlank = false;
    for (int row = 0; row < rows; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        const QString& text = table.valueAt(row, kSzoveg);
        // A fully empty row is written as the blank line the loader turned into such a row.
        if (start.isEmpty() && end.isEmpty() && text.isEmpty()) {
            out.write(kCrLf);
            wroteAny = true;
            afterBlank = true;
        } else if (!start.isEmpty() && !end.isEmpty()) {
            if (wroteAny && !afterBlank)
                out.write(kCrLf);
            // Only entries take numbers, so text rows and blank rows leave no gaps in the count.
            out.write(QString::number(number++));
            out.write(kCrLf);
            out.write(start);
            out.write(arrow);
            out.write(end);
            out.write(kCrLf);
            out.write(text);
            out.write(kCrLf);
            wroteAny = true;
            afterBlank = false;
        } else if (!text.isEmpty()) {
            // A row with one value of the two writes its text only.
            out.write(text);
            out.write(kCrLf);
            wroteAny = true;
            afterBlank = false;
        }
        // rowDone is called for every row, even one that wrote nothing, such as a row with a start
        // only and no text.
        if (notes)
            notes->rowDone(out, row);
        gauge.tick();
    }
}

template <class Out>
void EmitFrameSide(const RowTable& table, Out& out, ProgressSink* progress, UnencodableNotes* notes = nullptr)
{
    static const QString between = QStringLiteral("}{");
    const int rows = table.totalRowCount();
    RowGauge gauge(progress, rows);
    for (int row = 0; row < rows; ++row) {
        // Empty values are written too, so a fully empty row comes out as "{}{}".
        out.write(u"{");
        out.write(table.valueAt(row, kKezdes));
        out.write(between);
        out.write(table.valueAt(row, kBefejezes));
        out.write(u"}");
        out.write(table.valueAt(row, kSzoveg));
        out.write(kCrLf);
        if (notes)
            notes->rowDone(out, row);
        gauge.tick();
    }
}

} // namespace

QString TranslationTimeText(const RowTable& table, ProgressSink* progress)
{
    TextOut out;
    EmitTimeSide(table, out, progress);
    return out.text;
}

QString TranslationFrameText(const RowTable& table, ProgressSink* progress)
{
    TextOut out;
    EmitFrameSide(table, out, progress);
    return out.text;
}

Refusal CheckTranslationSide(const RowTable& table, QStringView notation)
{
    // Any notation other than "Time" is checked as frame-based.
    const bool time = notation == u"Time";
    const int rows = table.totalRowCount();
    for (int row = 0; row < rows; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (time) {
            // A row with only one of the two values still goes to ValidateTimePair, and its
            // refusal ends the check.
            if (start.isEmpty() && end.isEmpty())
                continue;
            if (Refusal refusal = ValidateTimePair(start, end))
                return refusal;
        } else {
            if (start.isEmpty() || end.isEmpty())
                return Message{QStringLiteral("Ellenőrzés"), MessageKind::Error, QStringLiteral("Üres mező!"),
                               QStringLiteral("Kérem töltse fel a sort rendesen!")};
            if (Refusal refusal = ValidateFramePair(start, end))
                return refusal;
        }
    }
    return std::nullopt;
}

Message CheckPassedMessage()
{
    return {QStringLiteral("Ellenőrzés"), MessageKind::Info, QStringLiteral("Mindent rendben találtam!"), {}};
}

WriteResult WriteTranslationFile(const RowTable& table, QStringView notation, const QString& path,
                                 ProgressSink* progress, const ConfirmUnencodable& confirm)
{
    // A notation other than the two returns a WriteResult that carries only path; no file is
    // touched.
    const bool time = notation == u"Time";
    if (!time && notation != u"Frame") {
        WriteResult nothing;
        nothing.path = path;
        return nothing;
    }
    // The editor's save of rows: the same safe replace and the same
    // question about characters the code page lacks.
    return WriteRowsFile(path, progress, confirm, {},
                         [&](AtomicFileWriter& out, UnencodableNotes& notes, RowsLeftOut&) {
                             // time is captured by reference and read each time the writer calls
                             // this lambda with the file it is writing.
                             if (time)
                                 EmitTimeSide(table, out, progress, &notes);
                             else
                                 EmitFrameSide(table, out, progress, &notes);
                         });
}

Message SideSavedMessage()
{
    return {QStringLiteral("Mentés"), MessageKind::Info, QStringLiteral("A Feliratot elmentettem"), {}};
}

} // namespace sarvo
