#pragma once

#include "editor/timingswitch.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace sarvo {

// The detailed shift: the start and/or end values of a run of shown rows,
// from the current row up towards the first or down towards the last, move
// by an amount in the notation in force.

/// What the detailed shift window asks for.
struct DetailedShift {
    TimeMode mode = TimeMode::Time;
    QString amount;          ///< a time text (Time) or a frame count (Frame)
    bool add = true;         ///< sign "+": later; otherwise earlier
    bool up = false;         ///< towards the first row; otherwise towards the last
    bool countGiven = false; ///< "Ennyi darab sort:" chosen
    QString count;           ///< the typed count (rows, the current one included)
    bool start = true;       ///< "Kezdő érték"
    bool end = true;         ///< "Befejező érték"
};

/// The refusals of a detailed shift's values, in the order the window shows
/// them (empty when it can run): the amount's check in its notation, then
/// "0-val nem lenne értelme módosítani!" for a zero amount, then "Kérem
/// nagyobb számot üssön be a darabhoz!" for a count of 0 or none.
std::vector<Message> CheckDetailedShift(const DetailedShift& shift);

/// Moves the values of the run: the current row and the rows after (down) or
/// before (up) it among the shown rows, all of them or as many as the count
/// says. Values are held at 0 and at the last value a row holds
/// (99:59:59,999, or a frame number of 12 digits); an empty value stays
/// empty. Every value to change is checked first: a value that cannot be
/// read, or a row that would end before it starts or lose all its length at
/// a limit where it did not before (CheckRowValues with PastLimits::Hold;
/// a value that does not move counts as it is), gives BadRow with the
/// message naming the row (by its place among all rows, as the other
/// commands name it) and changes nothing. Each changed row is one change-log entry; the current row stays
/// current. Refused values give their status and message and change nothing.
TimingOutcome RunDetailedShift(SubtitleRows& rows, const DetailedShift& shift, ProgressSink* progress = nullptr);

} // namespace sarvo
