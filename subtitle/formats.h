#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace sarvo {

/// The notation a line reveals: frame-based "1", time-based "2",
/// SubViewer-style "4", or none.
enum class FormatCode { None, Frame, Time, SubViewer };

/// "1", "2", "4" or the empty text.
QString FormatCodeText(FormatCode code);

/// Whether a line is a whole number as an entry number may be written:
/// leading blanks and a sign are allowed, trailing characters are not.
bool IsEntryNumberLine(QStringView line);

/// Whether a line is a time-based timing line (":" at 0-based 2 and 5, "," or
/// ":" at 8, "-->" at 13..15, ":" at 19 and 22, "," or ":" at 25, at least 29
/// characters; the rest is not examined).
bool IsTimingLine(QStringView line);

/// Start and end of a timing line rebuilt as hh:mm:ss,mmm (a ':' before the
/// milliseconds becomes ','); a rebuilt value that is not of that shape is
/// 00:00:00,000. The line must pass IsTimingLine.
std::pair<QString, QString> TimingLineTimes(QStringView line);
/// One of them, the start at 0 or the end at 17, written into `into` (which
/// keeps its memory); returns its milliseconds.
std::int64_t TimingLineTime(QStringView line, qsizetype at, QString& into);

/// Whether a line is a SubViewer-style timing line of at least minLength
/// characters (21 to detect the notation, 23 to read a cue).
bool IsSubViewerTimingLine(QStringView line, int minLength);

/// Start and end of a SubViewer-style timing line (hh:mm:ss.cc,hh:mm:ss.cc)
/// as time texts with the hundredths followed by "0". The line must pass
/// IsSubViewerTimingLine with 23.
std::pair<QString, QString> SubViewerTimes(QStringView line);

/// Classifies one line: "{" first is frame-based, a SubViewer-style timing
/// line is SubViewer-style, a whole number is time-based, anything else
/// (the empty line too) is none.
FormatCode DetectSubtitleFormat(QStringView line);

/// The parts of a frame-based line: start, end and text. Every "{" met while
/// collecting the two values is left out. hasStart/hasEnd tell how many "}"
/// closed a value. The line must begin with "{".
struct FrameLine {
    QString start;
    QString end;
    QString text;
    bool hasStart = false;
    bool hasEnd = false;
};
FrameLine SplitFrameLine(QStringView line);

/// Turns every lower-case "[br]" into the row-text line break "|", from the
/// start to the end; a "|" put in is not looked at again.
QString ReplaceBrTags(QStringView text);

/// The blank clean-up of a text read from a file: a run of blanks becomes one
/// blank, and none is left before a comma or a line break "|" or after a
/// line break. Blanks at the very start and end stay as one. The same as
/// removing the first blank of "  ", " ," and " |" and the blank of "| " in
/// turn until nothing changes, in one pass.
void NormalizeSpaces(QString& text);

/// The first 9 characters followed by "...".
QString ShortenWithEllipsis(QStringView text);

} // namespace sarvo
