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

bool HasTimes(const RowTable& table, int row)
{
    return !table.valueAt(row, kKezdes).isEmpty() && !table.valueAt(row, kBefejezes).isEmpty();
}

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

// The two layouts, written piece by piece into a text or straight into a file.
template <class Out>
void EmitTimeFile(const RowTable& table, int textField, bool timingLines, Out& out, ProgressSink* progress)
{
    static const QString arrow = QStringLiteral(" --> ");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    int number = 0;
    char16_t digits[12];
    for (int row = 0; row < count; ++row) {
        if (HasTimes(table, row)) {
            if (number > 0)
                out.write(kCrLf);
            out.write(NumberText(++number, digits));
            out.write(kCrLf);
            if (timingLines) {
                out.write(table.valueAt(row, kKezdes));
                out.write(arrow);
                out.write(table.valueAt(row, kBefejezes));
                out.write(kCrLf);
            }
            const QString& text = table.valueAt(row, textField);
            // Each "|" ends a line; the part after the last one ends the file
            // without a line break when it is the last row's.
            qsizetype from = 0;
            for (qsizetype bar; (bar = text.indexOf(u'|', from)) >= 0; from = bar + 1) {
                out.write(QStringView(text).sliced(from, bar - from));
                out.write(kCrLf);
            }
            if (text.isEmpty()) {
                out.write(kCrLf);
            } else if (from < text.size()) {
                out.write(QStringView(text).sliced(from));
                if (row != count - 1)
                    out.write(kCrLf);
            }
        }
        gauge.rowDone();
    }
}

template <class Out>
void EmitFrameFile(const RowTable& table, int textField, Out& out, ProgressSink* progress)
{
    static const QString between = QStringLiteral("}{");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    for (int row = 0; row < count; ++row) {
        if (HasTimes(table, row)) {
            out.write(u"{");
            out.write(table.valueAt(row, kKezdes));
            out.write(between);
            out.write(table.valueAt(row, kBefejezes));
            out.write(u"}");
            out.write(table.valueAt(row, textField));
            if (row != count - 1)
                out.write(kCrLf);
        }
        gauge.rowDone();
    }
}

struct TextOut {
    QString text;
    void write(QStringView piece) { text += piece; }
};

template <class Produce>
WriteResult WriteAtomically(const QString& path, ProgressSink* progress, Produce produce)
{
    if (progress)
        progress->showProgress();
    WriteResult result;
    result.path = path;
    AtomicFileWriter writer(path);
    FileResult done = writer.open();
    if (done.ok) {
        produce(writer);
        done = writer.commit();
    }
    result.ok = done.ok;
    result.error = done.error;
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
                          bool timingLines, ProgressSink* progress)
{
    const QString written = timingLines ? path : NumberedPath(path, target);
    WriteResult result = WriteAtomically(written, progress, [&](AtomicFileWriter& out) {
        EmitTimeFile(rows.table, TextField(target), timingLines, out, progress);
    });
    if (result.ok) {
        rows.table.first();
        // A time-based save cannot be undone.
        rows.table.mergeChangeLog();
    }
    return result;
}

WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress)
{
    WriteResult result = WriteAtomically(path, progress, [&](AtomicFileWriter& out) {
        EmitFrameFile(rows.table, TextField(target), out, progress);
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

} // namespace sarvo
