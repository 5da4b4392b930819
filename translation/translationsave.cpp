#include "translation/translationsave.h"

#include "subtitle/filewriter.h"

namespace sarvo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The gauge of a walk over the rows.
class RowGauge {
public:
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

} // namespace

QString TranslationTimeText(const RowTable& table, ProgressSink* progress)
{
    const int rows = table.totalRowCount();
    RowGauge gauge(progress, rows);
    QString out;
    int number = 1;
    bool wroteAny = false;
    bool afterBlank = false;
    for (int row = 0; row < rows; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        const QString& text = table.valueAt(row, kSzoveg);
        if (start.isEmpty() && end.isEmpty() && text.isEmpty()) {
            out += kCrLf;
            wroteAny = true;
            afterBlank = true;
        } else if (!start.isEmpty() && !end.isEmpty()) {
            if (wroteAny && !afterBlank)
                out += kCrLf;
            out += QString::number(number++);
            out += kCrLf;
            out += start;
            out += QStringLiteral(" --> ");
            out += end;
            out += kCrLf;
            out += text;
            out += kCrLf;
            wroteAny = true;
            afterBlank = false;
        } else if (!text.isEmpty()) {
            out += text;
            out += kCrLf;
            wroteAny = true;
            afterBlank = false;
        }
        gauge.tick();
    }
    return out;
}

QString TranslationFrameText(const RowTable& table, ProgressSink* progress)
{
    const int rows = table.totalRowCount();
    RowGauge gauge(progress, rows);
    QString out;
    for (int row = 0; row < rows; ++row) {
        out += u'{';
        out += table.valueAt(row, kKezdes);
        out += QStringLiteral("}{");
        out += table.valueAt(row, kBefejezes);
        out += u'}';
        out += table.valueAt(row, kSzoveg);
        out += kCrLf;
        gauge.tick();
    }
    return out;
}

Refusal CheckTranslationSide(const RowTable& table, QStringView notation)
{
    const bool time = notation == u"Time";
    const int rows = table.totalRowCount();
    for (int row = 0; row < rows; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (time) {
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
                                 ProgressSink* progress)
{
    WriteResult result;
    result.path = path;
    QString text;
    if (notation == u"Time")
        text = TranslationTimeText(table, progress);
    else if (notation == u"Frame")
        text = TranslationFrameText(table, progress);
    else
        return result;
    AtomicFileWriter writer(path);
    FileResult opened = writer.open();
    if (!opened.ok) {
        result.error = opened.error;
        NoteFailure(result, writer);
        return result;
    }
    writer.write(text);
    const FileResult committed = writer.commit();
    result.ok = committed.ok;
    result.error = committed.error;
    NoteFailure(result, writer);
    return result;
}

Message SideSavedMessage()
{
    return {QStringLiteral("Mentés"), MessageKind::Info, QStringLiteral("A Feliratot elmentettem"), {}};
}

} // namespace sarvo
