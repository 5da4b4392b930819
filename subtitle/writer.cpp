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

int TextField(SubtitleTarget target)
{
    return target == SubtitleTarget::Main ? kSzoveg : kSzoveg2;
}

WriteResult WriteText(const QString& path, const QString& text)
{
    WriteResult result;
    result.path = path;
    const FileResult written = WriteFileAtomically(path, EncodeFileText(text));
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

} // namespace

QString TimeFileText(const RowTable& table, int textField, bool timingLines, ProgressSink* progress)
{
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    QString out;
    int number = 0;
    for (int row = 0; row < count; ++row) {
        if (HasTimes(table, row)) {
            if (number > 0)
                out += kCrLf;
            out += QString::number(++number);
            out += kCrLf;
            if (timingLines) {
                out += table.valueAt(row, kKezdes);
                out += QStringLiteral(" --> ");
                out += table.valueAt(row, kBefejezes);
                out += kCrLf;
            }
            const QString& text = table.valueAt(row, textField);
            // Each "|" ends a line; the part after the last one ends the file
            // without a line break when it is the last row's.
            qsizetype from = 0;
            for (qsizetype bar; (bar = text.indexOf(u'|', from)) >= 0; from = bar + 1) {
                out += QStringView(text).sliced(from, bar - from);
                out += kCrLf;
            }
            if (text.isEmpty()) {
                out += kCrLf;
            } else if (from < text.size()) {
                out += QStringView(text).sliced(from);
                if (row != count - 1)
                    out += kCrLf;
            }
        }
        gauge.rowDone();
    }
    return out;
}

QString FrameFileText(const RowTable& table, int textField, ProgressSink* progress)
{
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    QString out;
    for (int row = 0; row < count; ++row) {
        if (HasTimes(table, row)) {
            out += u'{';
            out += table.valueAt(row, kKezdes);
            out += QStringLiteral("}{");
            out += table.valueAt(row, kBefejezes);
            out += u'}';
            out += table.valueAt(row, textField);
            if (row != count - 1)
                out += kCrLf;
        }
        gauge.rowDone();
    }
    return out;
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
    if (progress)
        progress->showProgress();
    const QString target_path = timingLines ? path : NumberedPath(path, target);
    WriteResult result =
        WriteText(target_path, TimeFileText(rows.table, TextField(target), timingLines, progress));
    if (result.ok) {
        rows.table.first();
        // A time-based save cannot be undone.
        rows.table.mergeChangeLog();
    }
    if (progress)
        progress->hideProgress();
    return result;
}

WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress)
{
    if (progress)
        progress->showProgress();
    WriteResult result = WriteText(path, FrameFileText(rows.table, TextField(target), progress));
    if (result.ok)
        rows.table.first();
    if (progress)
        progress->hideProgress();
    return result;
}

Message WriteFailedMessage(const QString& fileName)
{
    return {QStringLiteral("Írásvédett file!"), MessageKind::Error,
            QStringLiteral("Írásvédett a következő file: ") + fileName,
            QStringLiteral("A kért mentés nem sikerült!")};
}

} // namespace sarvo
