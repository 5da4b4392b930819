#pragma once

#include "subtitle/filetext.h"
#include "subtitle/filewriter.h"
#include "subtitle/reader.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QList>
#include <QString>

#include <functional>

namespace sarvo {

/// Both writers write every stored row, whatever the grid's filter shows.
///
/// The file text of the time-based notation: rows without a start or an end
/// are left out and take no number; lines end with CR LF; the last row's last
/// line has none unless its text is empty or ends with "|". Without timing
/// lines (the check box beside the writer options) only numbers and texts
/// are written.
QString TimeFileText(const RowTable& table, int textField, bool timingLines, ProgressSink* progress = nullptr);

/// The file text of the frame-based notation: {start}{end}text per row, CR LF
/// after every line but the last row's.
QString FrameFileText(const RowTable& table, int textField, ProgressSink* progress = nullptr);

/// The path the time-based writer uses without timing lines: the target's
/// digit ("1" or "2") before the last four characters (film.srt -> film1.srt).
QString NumberedPath(const QString& path, SubtitleTarget target);

/// Rows that a save names in a question, numbered from 1 in table order.
struct NamedRows {
    static constexpr int kListed = 5;
    /// How many rows.
    int count = 0;
    /// The first kListed of them.
    QList<int> first;
};

/// The rows whose written text holds characters that the code page lacks
/// (each written as 0x1A).
using UnencodableRows = NamedRows;
/// The rows without a start or an end, which the writers leave out; a row
/// that holds nothing at all (no time, no text) is not named.
using RowsLeftOut = NamedRows;

/// Asked before a file with such characters (or without such rows)
/// replaces the target: true lets it, false keeps the old file.
using ConfirmUnencodable = std::function<bool(const NamedRows&)>;
using ConfirmRowsLeftOut = std::function<bool(const NamedRows&)>;

/// Notes a row (counted from 0 in the table) among the named rows.
void NoteRow(NamedRows& rows, int row);

/// Notes, as the rows are written one after the other, those whose written
/// values or text held a character that the code page lacks: the writer
/// counts its substitutes, and a row after which the count grew is noted.
class UnencodableNotes {
public:
    explicit UnencodableNotes(UnencodableRows* report) : report_(report) {}
    template <class Out> void rowDone(const Out& out, int row)
    {
        const qsizetype now = out.unencodable();
        if (now == seen_ || !report_)
            return;
        seen_ = now;
        NoteRow(*report_, row);
    }

private:
    UnencodableRows* report_;
    qsizetype seen_ = 0;
};

struct WriteResult {
    bool ok = false;
    /// The file that was (or was to be) written.
    QString path;
    /// The same with a link followed to the file it leads to, whose folder
    /// and file the write needed; empty when the write never got that far.
    QString finalPath;
    QString error;
    /// Why the write failed, for the message.
    WriteFailure failure = WriteFailure::None;
    /// The write was abandoned because a question was answered no; the old
    /// file stays.
    bool refused = false;
    UnencodableRows unencodable;
    RowsLeftOut leftOut;
};

/// Writes one file of rows, as every save of rows does: writeRows writes the
/// rows into a new file beside the target, noting the rows that hold
/// characters the code page lacks (and those left out for want of times).
/// Then, with the gauge hidden, confirmLeftOut and confirm are asked about
/// the rows they name, when there are any; the first "no" keeps the old
/// file (result.refused). Otherwise the new file replaces the target.
using EmitRows = std::function<void(AtomicFileWriter& out, UnencodableNotes& notes, RowsLeftOut& leftOut)>;
WriteResult WriteRowsFile(const QString& path, ProgressSink* progress, const ConfirmUnencodable& confirm,
                          const ConfirmRowsLeftOut& confirmLeftOut, const EmitRows& writeRows);

/// The rows that a writer of the table's rows with both a start and an end
/// would write with a substitute for a character the code page lacks (in
/// their start, end or the text field), without writing anything: for a
/// save that writes several files and asks once before the first.
UnencodableRows UnencodableRowsOf(const RowTable& table, int textField);

/// Writes the rows in the time-based notation (Szoveg for the main subtitle,
/// Szoveg2 for the second). The table ends on its first row and, after a
/// successful write, its change log is merged. When rows are left out for
/// want of times, confirmLeftOut (if given) decides whether the file is
/// written; then, when some text holds a character the code page lacks,
/// confirm does. The result lists the rows either way.
WriteResult WriteTimeFile(SubtitleRows& rows, const QString& path, SubtitleTarget target, bool timingLines,
                          ProgressSink* progress = nullptr, const ConfirmUnencodable& confirm = {},
                          const ConfirmRowsLeftOut& confirmLeftOut = {});

/// Writes the rows in the frame-based notation. The table ends on its first
/// row; the change log is kept. The questions as for WriteTimeFile.
WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress = nullptr, const ConfirmUnencodable& confirm = {},
                           const ConfirmRowsLeftOut& confirmLeftOut = {});

/// Takes why a writer failed into a result.
void NoteFailure(WriteResult& result, const AtomicFileWriter& writer);

/// The file a failed write names: fileName, the one the user chose, or the
/// whole path of the file that a link led the write to.
QString RefusedFileName(const WriteResult& result, const QString& fileName);

/// "Írásvédett file!" for a failed write of the named file.
Message WriteFailedMessage(const QString& fileName);
/// The box for a name that is a folder's, where a file was to be written.
Message FolderNameMessage(const QString& fileName);
/// The message for a failed write: a name too long for the system, a name
/// that is a folder's, one that is a device's or a pipe's, a folder that
/// takes no new file, a file the system does not let be replaced and a full
/// disk each say so; any other failure is WriteFailedMessage. Through a link
/// the folder and the file named are those the link leads to, which are the
/// ones that refused.
Message WriteFailedMessage(const WriteResult& result, const QString& fileName);

/// The question before characters that the code page lacks are written as
/// substitutes, naming the rows.
Message UnencodableQuestion(const UnencodableRows& rows);

/// The question before rows without times are left out of the file, naming
/// them.
Message RowsLeftOutQuestion(const RowsLeftOut& rows);

/// Whether a save to path would write over partFile, the file a subtitle was
/// loaded from only in part (its read stopped at a line it could not take;
/// empty after a whole read). That file holds more than the rows: writing
/// the rows over it would cut it short.
bool WritesOverPartlyLoadedFile(const QString& partFile, const QString& path);
/// The same for several such files (those of a CD join).
bool WritesOverPartlyLoadedFile(const QStringList& partFiles, const QString& path);

/// The box before a subtitle loaded only in part is saved: it goes under
/// another name.
Message PartlyLoadedSaveMessage();

/// The refusal of the name of the file that a subtitle was loaded from only
/// in part: nothing is written over it.
Message PartlyLoadedFileRefusal();

/// The refusal of the name of the file that a second subtitle was read from
/// when it held more entries than the table has rows: written over, the
/// entries beyond the table's rows would be lost.
Message MoreEntriesThanRowsRefusal();

/// Whether two paths name one file: through symbolic links, "." and ".."
/// and any other spelling of the same path. A path whose file does not
/// exist is compared by its folder's real path and its name. Empty paths
/// name no file.
bool SameFile(const QString& a, const QString& b);

/// The subtitles that are open side by side and are saved each to its own
/// file: the editor's main and second subtitle, the translation window's
/// original and translation.
enum class OpenSubtitle { Main, Second, Original, Translation };

/// The refusal of a name that is the file of the other subtitle open beside
/// the one being saved: that file is not written over with this one's rows.
Message OtherSubtitlesFileRefusal(OpenSubtitle owner);

} // namespace sarvo
