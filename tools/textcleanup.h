#pragma once

#include "shell/changelist.h"
#include "subtitle/subtitlerow.h"
#include "tools/logged.h"

#include <QString>

namespace sarvo {

// The one-click text clean-up commands of the edit panel. Each has a visit
// rule, a pure function over one row text that logs its changes to the run,
// and a command that runs the rule over the rows the table shows.

/// "F": a one-line text of 38 to 72 characters is broken at a blank near
/// its middle, so that neither line gets more than 38 and 39 characters.
void HalveRowText(QString& text, CleanupRun& run);
/// "1*-": a blank after dashes that begin lines; a single leading "- " goes.
void DialogueDashText(QString& text, CleanupRun& run);
/// "_l": a word-initial "l" before an apostrophe or a blank becomes "I".
void CapitalIText(QString& text, CleanupRun& run);
/// "ŰST": an empty row is deleted, with its number and times in the list.
void EmptyRowVisit(QString& text, CleanupRun& run);
/// ".,u": a blank after ".", ",", "!" and "?" where one is missing.
void BlankAfterPunctuationText(QString& text, CleanupRun& run);
/// "_.?!": the blank (or no-break space) before "?", "!" and "." goes; an
/// ellipsis keeps its blank. One visit removes at most one of each kind.
void BlankBeforePunctuationText(QString& text, CleanupRun& run);
/// "Ékez.": accented vowels become plain ones; one count per letter, no
/// entry.
void PlainLettersText(QString& text, CleanupRun& run);
/// "Kisb.": capitals, accented ones too, become small letters.
void SmallLettersText(QString& text, CleanupRun& run);
/// "öh": a short multi-line text without a dash is joined into one line.
void JoinShortText(QString& text, CleanupRun& run);

/// The commands: each returns its change count.
int HalveRows(SubtitleRows& rows, ChangeList& list);
int DialogueDashRows(SubtitleRows& rows, ChangeList& list);
int CapitalIRows(SubtitleRows& rows, ChangeList& list);
int DeleteEmptyRows(SubtitleRows& rows, ChangeList& list);
int BlankAfterPunctuationRows(SubtitleRows& rows, ChangeList& list);
int BlankBeforePunctuationRows(SubtitleRows& rows, ChangeList& list);
/// These two leave the list as it is and end on the first row.
int PlainLettersRows(SubtitleRows& rows, ChangeList& list);
int SmallLettersRows(SubtitleRows& rows, ChangeList& list);
int JoinShortRows(SubtitleRows& rows, ChangeList& list);

/// "0.5 mp": lists the rows whose end lies exactly 500 ms after their start
/// (time texts; a row whose values are not time texts is not listed).
/// Changes nothing; returns how many rows it listed.
int ListHalfSecondRows(SubtitleRows& rows, ChangeList& list);

/// The summaries of the commands whose message is their own.
QString EmptyRowsSummary(int count);
QString HalfSecondSummary(int count);

} // namespace sarvo
