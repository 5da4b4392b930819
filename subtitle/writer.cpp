/*
 * Writes a table of subtitle rows in a time-based layout (numbered entries with optional "start
 * --> end" lines) or a frame-based layout ("{start}{end}text"), and builds the messages a save
 * shows. Both emitters are templates over an output with write, writeLines and unencodable:
 * TextOut gives back a string, and AtomicFileWriter writes a file. WriteRowsFile opens the writer
 * and lets an emitter fill it while UnencodableNotes and NoteRow collect the rows to name. It then
 * asks the confirmations and either commits or cancels. The remaining functions turn a WriteResult
 * into a Message, and SameFile compares paths through links so that a save can refuse certain
 * files.
 */
#include "subtitle/writer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace sarvo {

namespace {

// The line end used by both layouts, both between an entry's lines and between entries.
const QString kCrLf = QStringLiteral("\r\n");

// Moves the gauge every hundredth of the rows.
class RowProgress {
public:
    // step_ is the number of rows per gauge step; when it is 0 or less, rowDone never reports.
    RowProgress(ProgressSink* sink, int rows) : sink_(sink), step_(ProgressStep(rows)) {}
    void rowDone()
    {
        ++done_;
        // With step_ at 50, the 50th row reports 1 and the 5000th reports 100; std::min keeps any
        // later multiple from going past 100.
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
    // Digits are filled from the end backwards, so the view starts at the most significant digit.
    // For example, n = 305 puts '5', '0', '3' at slots 11, 10 and 9 and returns the 3 characters
    // from slot 9. The do-while makes 0 come out as "0".
    int at = 12;
    do {
        buffer[--at] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    return QStringView(buffer + at, 12 - at);
}

int TextField(SubtitleTarget target)
{
    // The main subtitle reads the kSzoveg column, and any other target reads kSzoveg2.
    return target == SubtitleTarget::Main ? kSzoveg : kSzoveg2;
}

// A row left out loses something only when it holds a time or a text: an
// empty row ("Beszúráskor: üres sor") is left out without a word.
bool HoldsSomething(const QString& start, const QString& end, const QString& text)
{
    return !start.isEmpty() || !end.isEmpty() || !text.isEmpty();
}

// The two layouts, written piece by piece into a text or straight into a file.
template <class Out>
void EmitTimeFile(const RowTable& table, int textField, bool timingLines, Out& out, ProgressSink* progress,
                  UnencodableNotes* notes = nullptr, RowsLeftOut* leftOut = nullptr)
{
    static const QString arrow = QStringLiteral(" --> ");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    // Counts only the rows that are written, so rows left out take no number and the entries stay
    // numbered 1, 2, 3 without gaps.
    int number = 0;
    // Reused by NumberText for every entry; each view is written out before the next call
    // overwrites the buffer.
    char16_t digits[12];
    for (int row = 0; row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (!start.isEmpty() && !end.isEmpty()) {
            // The CR LF that ended the previous entry's text, plus this one, forms the empty line
            // between entries. The first entry gets none, so the file does not start with an empty
            // line.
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
            // For a middle row, "A|B" gives "A", CR LF, "B" from writeLines, and this line adds
            // the final CR LF; "A|" already ends in a break, so nothing is added. The test is
            // against the table's last row, not the last row written.
            if (text.isEmpty() || (!text.endsWith(u'|') && row != count - 1))
                out.write(kCrLf);
            // Must run after the row's last write and before the next row's first, since the notes
            // compare the writer's substitute count across exactly one row.
            if (notes)
                notes->rowDone(out, row);
        } else if (leftOut && HoldsSomething(start, end, table.valueAt(row, textField))) {
            NoteRow(*leftOut, row);
        }
        // Every table row advances the gauge, written or not, so the gauge finishes with the
        // table.
        gauge.rowDone();
    }
}

template <class Out>
void EmitFrameFile(const RowTable& table, int textField, Out& out, ProgressSink* progress,
                   UnencodableNotes* notes = nullptr, RowsLeftOut* leftOut = nullptr)
{
    static const QString between = QStringLiteral("}{");
    const int count = table.totalRowCount();
    RowProgress gauge(progress, count);
    for (int row = 0; row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (!start.isEmpty() && !end.isEmpty()) {
            out.write(u"{");
            out.write(start);
            out.write(between);
            out.write(end);
            out.write(u"}");
            // The text goes out as stored, with any "|" kept; only the time-based layout splits it
            // into lines.
            out.write(table.valueAt(row, textField));
            // Separates entries with one CR LF and adds none after the table's last row, so no
            // empty line is written.
            if (row != count - 1)
                out.write(kCrLf);
            if (notes)
                notes->rowDone(out, row);
        } else if (leftOut && HoldsSomething(start, end, table.valueAt(row, textField))) {
            NoteRow(*leftOut, row);
        }
        gauge.rowDone();
    }
}

} // namespace

void NoteRow(NamedRows& rows, int row)
{
    // Keeps at most kListed (5) numbers, counted from 1, while count keeps growing. For example,
    // table row 0 is stored as 1, and a sixth noted row raises count to 6 without being appended.
    if (rows.first.size() < NamedRows::kListed)
        rows.first.append(row + 1);
    ++rows.count;
}

WriteResult WriteRowsFile(const QString& path, ProgressSink* progress, const ConfirmUnencodable& confirm,
                          const ConfirmRowsLeftOut& confirmLeftOut, const EmitRows& writeRows)
{
    // Shown before the write; every path below hides it again before returning.
    if (progress)
        progress->showProgress();
    WriteResult result;
    result.path = path;
    // As the header states, the rows go into a new file beside the target. The target is replaced
    // only by commit, and cancel leaves the old file in place.
    AtomicFileWriter writer(path);
    FileResult done = writer.open();
    // If open fails, no rows are written and no question is asked; done already carries the error.
    if (done.ok) {
        UnencodableNotes notes(&result.unencodable);
        // Fills result.unencodable through notes and result.leftOut directly.
        writeRows(writer, notes, result.leftOut);
        // Each question is asked with the gauge hidden; the first "no" keeps
        // the old file.
        const auto ask = [&](const ConfirmUnencodable& question, const NamedRows& rows) {
            // Skipped after an earlier "no", when no rows are named, or when the question is an
            // empty std::function, which counts as a yes.
            if (result.refused || rows.count == 0 || !question)
                return;
            if (progress)
                progress->hideProgress();
            result.refused = !question(rows);
        };
        // The left-out question comes first, so a "no" to it means the unencodable question is
        // never asked.
        ask(confirmLeftOut, result.leftOut);
        ask(confirm, result.unencodable);
        if (result.refused) {
            writer.cancel();
            // A refusal is reported as not ok, with this text as the error.
            done = {false, QStringLiteral("%1 was not written").arg(path)};
        } else {
            done = writer.commit();
        }
    }
    result.ok = done.ok;
    result.error = done.error;
    // Runs on every path, including success and refusal, so failure and finalPath always come from
    // the writer.
    NoteFailure(result, writer);
    if (progress)
        progress->hideProgress();
    return result;
}

UnencodableRows UnencodableRowsOf(const RowTable& table, int textField)
{
    UnencodableRows rows;
    // Reused across all values and rows, and grown to at least the length of each value before it
    // is encoded; its bytes are discarded.
    QByteArray scratch;
    const int count = table.totalRowCount();
    for (int row = 0; row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (start.isEmpty() || end.isEmpty())
            continue;
        // Encoded as the writers encode, so that exactly what they would
        // write as a substitute counts.
        qsizetype unencodable = 0;
        // The substitute count adds up over start, end and text, so a row with several unencodable
        // values is still noted only once.
        for (const QString* value : {&start, &end, &table.valueAt(row, textField)}) {
            if (scratch.size() < value->size())
                scratch.resize(value->size());
            EncodeInto(scratch.data(), *value, 0, unencodable);
        }
        if (unencodable > 0)
            NoteRow(rows, row);
    }
    return rows;
}

QString TimeFileText(const RowTable& table, int textField, bool timingLines, ProgressSink* progress)
{
    TextOut out;
    EmitTimeFile(table, textField, timingLines, out, progress);
    // No notes or left-out list is passed here, so nothing is counted or named.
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
    // For example, "film.srt" has 8 characters, so the digit goes in at index 4 to give
    // "film1.srt". For a path shorter than 4 characters, std::max puts the digit first, so "ab"
    // becomes "1ab" for Main.
    numbered.insert(std::max<qsizetype>(0, path.size() - 4), target == SubtitleTarget::Main ? u'1' : u'2');
    return numbered;
}

WriteResult WriteTimeFile(SubtitleRows& rows, const QString& path, SubtitleTarget target, bool timingLines,
                          ProgressSink* progress, const ConfirmUnencodable& confirm,
                          const ConfirmRowsLeftOut& confirmLeftOut)
{
    // With timing lines, the chosen path is written; without them, the numbered one is, such as
    // "film2.srt" for the second subtitle.
    const QString written = timingLines ? path : NumberedPath(path, target);
    WriteResult result =
        WriteRowsFile(written, progress, confirm, confirmLeftOut,
                      [&](AtomicFileWriter& out, UnencodableNotes& notes, RowsLeftOut& leftOut) {
                          EmitTimeFile(rows.table, TextField(target), timingLines, out, progress, &notes, &leftOut);
                      });
    if (result.ok) {
        // Only after a successful write does the table move to its first row.
        rows.table.first();
        // A time-based save cannot be undone.
        rows.table.mergeChangeLog();
    }
    return result;
}

WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target, ProgressSink* progress,
                           const ConfirmUnencodable& confirm, const ConfirmRowsLeftOut& confirmLeftOut)
{
    WriteResult result =
        WriteRowsFile(path, progress, confirm, confirmLeftOut,
                      [&](AtomicFileWriter& out, UnencodableNotes& notes, RowsLeftOut& leftOut) {
                          EmitFrameFile(rows.table, TextField(target), out, progress, &notes, &leftOut);
                      });
    // Unlike the time-based save, the change log is left unmerged here.
    if (result.ok)
        rows.table.first();
    return result;
}

void NoteFailure(WriteResult& result, const AtomicFileWriter& writer)
{
    result.failure = writer.failure();
    result.finalPath = writer.finalPath();
}

Message WriteFailedMessage(const QString& fileName)
{
    return {QStringLiteral("Írásvédett file!"), MessageKind::Error,
            QStringLiteral("Írásvédett a következő file: ") + fileName, QStringLiteral("A kért mentés nem sikerült!")};
}

Message FolderNameMessage(const QString& fileName)
{
    return {QStringLiteral("Mappa!"), MessageKind::Error,
            QStringLiteral("Ez a név egy mappáé, nem file-é: ") + fileName,
            QStringLiteral("A kért mentés nem sikerült; adjon meg más nevet!")};
}

QString RefusedFileName(const WriteResult& result, const QString& fileName)
{
    // With finalPath empty or equal to the chosen path, the name the user chose is shown;
    // otherwise the absolute path the link led to is shown, with native separators.
    if (result.finalPath.isEmpty() || result.finalPath == result.path)
        return fileName;
    return QDir::toNativeSeparators(QFileInfo(result.finalPath).absoluteFilePath());
}

Message WriteFailedMessage(const WriteResult& result, const QString& chosenName)
{
    const QString fileName = RefusedFileName(result, chosenName);
    // The file the link led to when the writer got that far, otherwise the chosen path; the folder
    // and replace messages name this one.
    const QString written = result.finalPath.isEmpty() ? result.path : result.finalPath;
    // Failures are checked one by one; None and any failure not matched below fall through to the
    // generic read-only message.
    if (result.failure == WriteFailure::NameTooLong)
        return {QStringLiteral("Túl hosszú filenév!"), MessageKind::Error,
                QStringLiteral("A file neve legfeljebb 255 bájt lehet, az útvonala 4095."),
                QStringLiteral("A kért mentés nem sikerült!")};
    if (result.failure == WriteFailure::FolderNotWritable) {
        // The file may well be writable: the save replaces it through a new
        // file beside it, which this folder does not take.
        const QString folder = QFileInfo(written).absolutePath();
        return {QStringLiteral("Nem írható mappa!"), MessageKind::Error,
                QStringLiteral("Ebbe a mappába nem lehet új file-t írni: ") + QDir::toNativeSeparators(folder),
                QStringLiteral("A mentéshez írható mappa kell; a régi file változatlan maradt.")};
    }
    if (result.failure == WriteFailure::TargetIsFolder)
        return FolderNameMessage(fileName);
    if (result.failure == WriteFailure::NotPlainFile)
        return {QStringLiteral("Nem közönséges file!"), MessageKind::Error,
                QStringLiteral("Ez nem közönséges file, hanem eszköz vagy csővezeték: ") + fileName,
                QStringLiteral("A kért mentés nem sikerült; adjon meg más nevet!")};
    if (result.failure == WriteFailure::NotReplaceable)
        return {QStringLiteral("Nem cserélhető file!"), MessageKind::Error,
                QStringLiteral("A rendszer nem engedi felülírni a következő file-t: ")
                    + QDir::toNativeSeparators(QFileInfo(written).absoluteFilePath()),
                QStringLiteral("A kért mentés nem sikerült; a régi file változatlan maradt.")};
    if (result.failure == WriteFailure::DiskFull)
        return {QStringLiteral("Betelt a lemez!"), MessageKind::Error,
                QStringLiteral("Nincs elég hely a lemezen a következő file-hoz: ") + fileName,
                QStringLiteral("A kért mentés nem sikerült; a régi file változatlan maradt.")};
    return WriteFailedMessage(fileName);
}

namespace {

// "3.", "3. és 7.", "3., 7. és 9.", "1., 2., 3., 4., 5. és még 2 sor".
QString ListedRows(const NamedRows& rows)
{
    QStringList numbers;
    for (int row : rows.first)
        numbers << QString::number(row) + u'.';
    QString listed;
    // Rows noted beyond the listed ones. For example, first {1,2,3,4,5} with count 7 gives 2, so
    // the list is joined with commas and " és még 2 sor" is added.
    const int more = rows.count - int(rows.first.size());
    if (more > 0) {
        listed = numbers.join(QStringLiteral(", ")) + QStringLiteral(" és még %1 sor").arg(more);
    } else {
        // Without extra rows, the last number is taken off and joined with " és ": {3,7,9} gives
        // "3., 7. és 9.". A single number stands alone, and an empty list gives an empty string.
        const QString last = numbers.isEmpty() ? QString() : numbers.takeLast();
        listed = numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" és ") + last;
    }
    return listed;
}

} // namespace

Message UnencodableQuestion(const UnencodableRows& rows)
{
    // The wording is singular only when count is exactly 1.
    return {QStringLiteral("Nem menthető karakter!"), MessageKind::Question,
            (rows.count == 1 ? QStringLiteral("A file-ba nem írható karakter van a következő sorban: ")
                             : QStringLiteral("A file-ba nem írható karakter van a következő sorokban: "))
                + ListedRows(rows),
            QStringLiteral("Elmenti így? A helyükre helyettesítő jel kerül.")};
}

Message RowsLeftOutQuestion(const RowsLeftOut& rows)
{
    return {QStringLiteral("Kimaradó sorok!"), MessageKind::Question,
            (rows.count == 1
                 ? QStringLiteral("Kezdő vagy befejező idő nélkül nem kerül a file-ba a következő sor: ")
                 : QStringLiteral("Kezdő vagy befejező idő nélkül nem kerülnek a file-ba a következő sorok: "))
                + ListedRows(rows),
            QStringLiteral("Elmenti nélkülük?")};
}

namespace {

// Where a path leads: the real path of an existing file; for a missing one
// (or a link that leads nowhere yet) the real path of its folder and its
// name, as a save would create it.
QString RealPath(const QString& path)
{
    // The loop below follows a chain of links whose end is missing for at most 40 hops, so a cycle
    // of links also ends.
    QFileInfo info(path);
    // A link whose target is missing is written where it leads.
    for (int hops = 0; hops < 40 && info.isSymLink() && !info.exists(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    // canonicalFilePath resolves links, "." and ".." of a file that exists.
    if (info.exists())
        return info.canonicalFilePath();
    // canonicalPath is empty when the folder does not exist either; cleanPath then removes "." and
    // ".." from the spelling alone.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

} // namespace

bool SameFile(const QString& a, const QString& b)
{
    // Even two empty paths compare as different.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Equal strings are accepted without touching the file system.
    return a == b || RealPath(a) == RealPath(b);
}

bool WritesOverPartlyLoadedFile(const QString& partFile, const QString& path)
{
    return SameFile(partFile, path);
}

bool WritesOverPartlyLoadedFile(const QStringList& partFiles, const QString& path)
{
    // An empty list gives false.
    return std::any_of(partFiles.begin(), partFiles.end(),
                       [&](const QString& partFile) { return WritesOverPartlyLoadedFile(partFile, path); });
}

Message PartlyLoadedSaveMessage()
{
    return {QStringLiteral("Mentés"), MessageKind::Info, QStringLiteral("A file-t csak részben tudtam betölteni,"),
            QStringLiteral("ezért csak más néven mentheti el!")};
}

Message PartlyLoadedFileRefusal()
{
    return {QStringLiteral("Mentés"), MessageKind::Error, QStringLiteral("Ezt a file-t csak részben tudtam betölteni!"),
            QStringLiteral("Nem írom felül, kérem adjon meg más nevet!")};
}

Message MoreEntriesThanRowsRefusal()
{
    return {QStringLiteral("Mentés"), MessageKind::Error,
            QStringLiteral("Ebben a file-ban több felirat van, mint ahány sora a táblázatnak!"),
            QStringLiteral("Felülírva a többi elveszne; kérem adjon meg más nevet!")};
}

Message OtherSubtitlesFileRefusal(OpenSubtitle owner)
{
    // Holds the phrase naming whose file this is, chosen by owner.
    QString whose;
    switch (owner) {
    case OpenSubtitle::Main:
        whose = QStringLiteral("a betöltött felirat");
        break;
    case OpenSubtitle::Second:
        whose = QStringLiteral("a másik felirat");
        break;
    case OpenSubtitle::Original:
        whose = QStringLiteral("az \"Eredeti felirat\"");
        break;
    case OpenSubtitle::Translation:
        whose = QStringLiteral("a \"Fordított felirat\"");
        break;
    }
    return {QStringLiteral("Mentés"), MessageKind::Error,
            QStringLiteral("Ez a file ") + whose + QStringLiteral(" file-ja!"),
            QStringLiteral("Egyik felirat sem menthető a másik file-jába; kérem adjon meg más nevet!")};
}

} // namespace sarvo
