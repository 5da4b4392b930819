#include "subtitle/writer.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Moves the gauge every hundredth of the rows.
class RowProgress {
public:
    RowProgress(ProgressSink* sink, int rows) : sink_(sink), step_(ProgressStep(rows)) {}
    void rowDone()
    {
        ++done_;
        if (sink_ && step_ > 0 && done_ % step_ == 0)
            sink_->setProgress(std::min(done_ / step_, 100));
    }

private:
    ProgressSink* sink_;
    int step_;
    int done_ = 0;
};

// The decimal digits of a positive number, in a buffer of the caller's.
QStringView NumberText(int n, char16_t (&buffer)[12])
{
    int at = 12;
    do {
        buffer[--at] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    return QStringView(buffer + at, 12 - at);
}

int TextField(SubtitleTarget target)
{
    return target == SubtitleTarget::Main ? kSzoveg : kSzoveg2;
}

// Notes the rows whose text the code page could not hold: a writer that
// counts substitutes tells after each row whether the count grew.
class UnencodableNotes {
public:
    explicit UnencodableNotes(UnencodableRows* report) : report_(report) {}
    template <class Out>
    void rowDone(const Out& out, int row)
    {
        const qsizetype now = out.unencodable();
        if (now == seen_ || !report_)
            return;
        seen_ = now;
        if (report_->first.size() < UnencodableRows::kListed)
            report_->first.append(row + 1);
        ++report_->count;
    }

private:
    UnencodableRows* report_;
    qsizetype seen_ = 0;
};

// The two layouts, written piece by piece into a text or straight into a file.
template <class Out>
void EmitTimeFile(const RowTable& table, int textField, bool timingLines, Out& out, ProgressSink* progress,
                  UnencodableRows* report = nullptr)
{
    static const QString arrow = QStringLiteral(" --> ");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    UnencodableNotes notes(report);
    int number = 0;
    char16_t digits[12];
    for (int row = 0; row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (!start.isEmpty() && !end.isEmpty()) {
            if (number > 0)
                out.write(kCrLf);
            out.write(NumberText(++number, digits));
            out.write(kCrLf);
            if (timingLines) {
                out.write(start);
                out.write(arrow);
                out.write(end);
                out.write(kCrLf);
            }
            // Each "|" ends a line; the part after the last one ends the file
            // without a line break when it is the last row's. An empty text
            // is one empty line.
            const QString& text = table.valueAt(row, textField);
            out.writeLines(text);
            if (text.isEmpty() || (!text.endsWith(u'|') && row != count - 1))
                out.write(kCrLf);
            notes.rowDone(out, row);
        }
        gauge.rowDone();
    }
}

template <class Out>
void EmitFrameFile(const RowTable& table, int textField, Out& out, ProgressSink* progress,
                   UnencodableRows* report = nullptr)
{
    static const QString between = QStringLiteral("}{");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    UnencodableNotes notes(report);
    for (int row = 0; row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (!start.isEmpty() && !end.isEmpty()) {
            out.write(u"{");
            out.write(start);
            out.write(between);
            out.write(end);
            out.write(u"}");
            out.write(table.valueAt(row, textField));
            if (row != count - 1)
                out.write(kCrLf);
            notes.rowDone(out, row);
        }
        gauge.rowDone();
    }
}

template <class Produce>
WriteResult WriteAtomically(const QString& path, ProgressSink* progress, const ConfirmUnencodable& confirm,
                            Produce produce)
{
    if (progress)
        progress->showProgress();
    WriteResult result;
    result.path = path;
    AtomicFileWriter writer(path);
    FileResult done = writer.open();
    if (done.ok) {
        produce(writer, result.unencodable);
        if (result.unencodable.count > 0 && confirm) {
            if (progress)
                progress->hideProgress();
            result.refused = !confirm(result.unencodable);
        }
        if (result.refused) {
            writer.cancel();
            done = {false, QStringLiteral("%1 was not written").arg(path)};
        } else {
            done = writer.commit();
        }
    }
    result.ok = done.ok;
    result.error = done.error;
    result.nameTooLong = writer.nameTooLong();
    if (progress)
        progress->hideProgress();
    return result;
}

} // namespace

QString TimeFileText(const RowTable& table, int textField, bool timingLines, ProgressSink* progress)
{
    TextOut out;
    EmitTimeFile(table, textField, timingLines, out, progress);
    return out.text;
}

QString FrameFileText(const RowTable& table, int textField, ProgressSink* progress)
{
    TextOut out;
    EmitFrameFile(table, textField, out, progress);
    return out.text;
}

QString NumberedPath(const QString& path, SubtitleTarget target)
{
    QString numbered = path;
    numbered.insert(std::max<qsizetype>(0, path.size() - 4),
                    target == SubtitleTarget::Main ? u'1' : u'2');
    return numbered;
}

WriteResult WriteTimeFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                          bool timingLines, ProgressSink* progress, const ConfirmUnencodable& confirm)
{
    const QString written = timingLines ? path : NumberedPath(path, target);
    WriteResult result = WriteAtomically(written, progress, confirm, [&](AtomicFileWriter& out, UnencodableRows& report) {
        EmitTimeFile(rows.table, TextField(target), timingLines, out, progress, &report);
    });
    if (result.ok) {
        rows.table.first();
        // A time-based save cannot be undone.
        rows.table.mergeChangeLog();
    }
    return result;
}

WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress, const ConfirmUnencodable& confirm)
{
    WriteResult result = WriteAtomically(path, progress, confirm, [&](AtomicFileWriter& out, UnencodableRows& report) {
        EmitFrameFile(rows.table, TextField(target), out, progress, &report);
    });
    if (result.ok)
        rows.table.first();
    return result;
}

Message WriteFailedMessage(const QString& fileName)
{
    return {QStringLiteral("Írásvédett file!"), MessageKind::Error,
            QStringLiteral("Írásvédett a következő file: ") + fileName,
            QStringLiteral("A kért mentés nem sikerült!")};
}

Message WriteFailedMessage(const WriteResult& result, const QString& fileName)
{
    if (result.nameTooLong)
        return {QStringLiteral("Túl hosszú filenév!"), MessageKind::Error,
                QStringLiteral("A file neve legfeljebb 255 bájt lehet, az útvonala 4095."),
                QStringLiteral("A kért mentés nem sikerült!")};
    return WriteFailedMessage(fileName);
}

Message UnencodableQuestion(const UnencodableRows& rows)
{
    QStringList numbers;
    for (int row : rows.first)
        numbers << QString::number(row) + u'.';
    QString listed;
    const int more = rows.count - int(rows.first.size());
    if (more > 0) {
        listed = numbers.join(QStringLiteral(", ")) + QStringLiteral(" és még %1 sor").arg(more);
    } else {
        const QString last = numbers.isEmpty() ? QString() : numbers.takeLast();
        listed = numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" és ") + last;
    }
    return {QStringLiteral("Nem menthető karakter!"), MessageKind::Question,
            (rows.count == 1 ? QStringLiteral("A file-ba nem írható karakter van a következő sorban: ")
                             : QStringLiteral("A file-ba nem írható karakter van a következő sorokban: "))
                + listed,
            QStringLiteral("Elmenti így? A helyükre helyettesítő jel kerül.")};
}

} // namespace sarvo
