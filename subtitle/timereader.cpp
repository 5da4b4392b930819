// The time-based reader: a state machine over the file's lines that repairs
// what such files get wrong and lists every repair.

#include "subtitle/readrun.h"

#include "subtitle/storedrange.h"

namespace sarvo {

namespace {

const QString kRowLine = QStringLiteral("Ebben a sorban fordult elő a hiba: ");

enum class State {
    AfterNumber, // an entry number was read: a timing line is expected
    AfterTiming, // the timing line was just read
    InText,      // inside the entry's text
    AfterBlank,  // after an empty line
};

// Milliseconds of a stored value; an empty or unreadable value counts as 0.
std::int64_t Ms(const QString& text)
{
    return TimeTextToMs(text).value_or(0);
}

// Whether the minutes and seconds of a time text of valid shape are below 60,
// so that reading and writing it back changes nothing.
bool IsNormalTime(QStringView t)
{
    return t[3] < u'6' && t[6] < u'6';
}

class TimeParser {
public:
    explicit TimeParser(ReadRun& run) : run_(run), table_(run.table) {}

    void run();

private:
    void line(QStringView line);
    void entryLine(QStringView line, bool timing);
    bool closeEntry();
    void finish();

    // Main subtitle. The row being read is held here and goes to the table
    // when the next one starts or the read ends.
    int rowNo() const { return run_.second() ? run_.rowNo() : table_.totalRowCount() + (rowOpen_ ? 1 : 0); }
    void takePrevEnd();
    bool openRowTimed() const { return rowOpen_ && !start_.isEmpty() && !end_.isEmpty(); }
    void takeLastTimedFromTable();
    void openTimedRow(QStringView timingLine);
    void missingTimingLine(QStringView line);
    void missingNumber(QStringView timingLine);
    void appendRow();
    void flushRow();
    /// The open row's times from a timing line, checked and moved by a
    /// join's offset.
    void setTimes(QStringView timingLine);
    void checkTime(QString& time, std::int64_t& ms);
    void shiftTimes();
    QString checkedTime(const QString& read, bool reportChange = true);
    /// Stores the pending text in the row awaiting it and empties it; false
    /// when it needed a row of its own (no checks of times then).
    bool storeText();
    bool textDue() const { return pendingUnstored_ || rowAwaitingText_; }
    void checkRowTimes();
    void applyJoinShift();

    // Second subtitle.
    bool storeSecond();
    void openSecondEntry();

    void normalizeSpaces();
    void collect(QStringView text);
    void collectFirstLine(QStringView line);
    // The pending text is a buffer used again for every entry; a second
    // subtitle's rows get copies of their own size.
    QString pendingCopy() const { return QString(pending_.constData(), pending_.size()); }
    void extend(QStringView separator, QStringView line);

    ReadRun& run_;
    RowTable& table_;
    // The open row's values. They keep their memory from row to row: the
    // table gets copies.
    QString start_;
    QString end_;
    std::int64_t startMs_ = 0; // their milliseconds
    std::int64_t endMs_ = 0;
    QString text_;
    bool rowOpen_ = false;
    State state_ = State::AfterNumber;
    State prev_ = State::AfterNumber;
    QString pending_;
    bool pendingUnstored_ = false; // collected text not yet stored in a row
    bool rowAwaitingText_ = false; // a row appended by a timing line has no text yet
    bool afterTimingBlank_ = false;
    bool ownRow_ = false;    // this read appended a row
    bool entryOpen_ = false; // second subtitle: an entry whose text is not stored yet
    QString lastEndText_ = kZeroTime;
    // The end of the row before the open one that has times: rows without
    // times are passed over. Its row number (from 1) names it in the report.
    std::int64_t prevEnd_ = 0;
    int prevEndRow_ = 0;
    // The last row with times before the open one.
    std::int64_t lastTimedEnd_ = 0;
    int lastTimedRow_ = 0;
    int lastReportedRow_ = 0;
    bool offsetApplied_ = false;
    std::int64_t offsetMs_ = 0;
    bool done_ = false;
};

void TimeParser::run()
{
    if (!run_.second())
        takeLastTimedFromTable();
    QStringView l;
    // A line of a second subtitle that the table's rows have no place for.
    bool lineLeftOver = false;
    while (!done_ && run_.nextLine(l)) {
        if (l.size() == 1 && l[0] == u' ')
            l = {};
        if (run_.second() && state_ == State::AfterBlank && table_.currentRow() == table_.totalRowCount() - 1) {
            lineLeftOver = !l.trimmed().isEmpty();
            break; // the last row's text is stored below
        }
        line(l);
        // The line that ended the last row's entry begins another one.
        lineLeftOver = done_;
        if (!run_.second() && state_ == State::AfterTiming && !offsetApplied_ && run_.options.join2cd)
            applyJoinShift();
    }
    finish();
    // The last row took a text: whatever else the file holds is left out.
    if (run_.second() && done_)
        run_.result.entriesLeftOver = lineLeftOver || run_.textRemains();
}

void TimeParser::line(QStringView l)
{
    if (l.isEmpty()) {
        if (state_ == State::AfterTiming)
            afterTimingBlank_ = true;
        else if (state_ == State::InText)
            normalizeSpaces();
        prev_ = state_;
        state_ = State::AfterBlank;
        return;
    }
    entryLine(l, IsTimingLine(l));
}

// One line of an entry, in the state the lines before it left. Both the
// main and the second subtitle walk the same states; only what a timing line
// and an entry's end do differs between them.
void TimeParser::entryLine(QStringView l, bool timing)
{
    const State from = state_;
    switch (state_) {
    case State::AfterNumber:
        if (run_.second())
            openSecondEntry(); // no times are read: any line takes their place
        else if (timing) {
            takePrevEnd();
            TimingLineTime(l, 17, lastEndText_);
            openTimedRow(l);
        } else {
            missingTimingLine(l);
        }
        break;
    case State::AfterTiming:
        collectFirstLine(l);
        state_ = State::InText;
        break;
    case State::InText:
        if (!timing) {
            extend(u"|", l);
            break;
        }
        // An entry without a blank line and number before it.
        normalizeSpaces();
        if (run_.second()) {
            if (storeSecond())
                openSecondEntry();
        } else {
            storeText();
            takePrevEnd();
            openTimedRow(l);
            checkRowTimes();
        }
        break;
    case State::AfterBlank:
        if (timing) {
            // The entry number is missing.
            if (run_.second()) {
                if (prev_ == State::AfterNumber || !entryOpen_ || storeSecond()) {
                    pending_.truncate(0);
                    openSecondEntry();
                }
            } else {
                missingNumber(l);
            }
        } else if (IsEntryNumberLine(l)) {
            if (closeEntry()) {
                pending_.truncate(0);
                state_ = State::AfterNumber;
            }
        } else {
            extend(afterTimingBlank_ ? u"|" : u"||", l);
            state_ = State::InText;
        }
        break;
    }
    prev_ = from;
}

// A timing line opens a row of the main subtitle.
void TimeParser::openTimedRow(QStringView l)
{
    afterTimingBlank_ = false;
    appendRow();
    setTimes(l);
    state_ = State::AfterTiming;
}

// A line stands where an entry number's timing line should: the row gets the
// last end read as both its times, and the line becomes its text.
void TimeParser::missingTimingLine(QStringView l)
{
    takePrevEnd();
    appendRow();
    const QString repaired = checkedTime(lastEndText_, false);
    AssignText(start_, repaired);
    AssignText(end_, repaired);
    startMs_ = endMs_ = Ms(repaired);
    // The last end read is the file's own: in a join's second file it moves
    // with the rows around it.
    if (offsetApplied_ && offsetMs_ != 0)
        shiftTimes();
    run_.report({QStringLiteral("Hiba oka: számformátumhiba"), kRowLine + QString::number(rowNo()),
                 QStringLiteral("Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: ") + l.toString(),
                 QStringLiteral("Javítás utáni sor így néz ki: ") + start_ + QStringLiteral(" --> ") + end_});
    rowAwaitingText_ = true;
    collect(l);
    state_ = State::InText;
}

// A timing line after an empty line, without an entry number before it.
void TimeParser::missingNumber(QStringView l)
{
    if (prev_ == State::AfterNumber) {
        prevEnd_ = 0;
    } else {
        if (textDue())
            storeText();
        takePrevEnd();
    }
    pending_.truncate(0);
    openTimedRow(l);
    run_.report({QStringLiteral("Hiba oka: sorszámprobléma"), kRowLine + QString::number(rowNo()),
                 QStringLiteral("Ezelőtt a sor előtt nem volt sorszám: ") + l.toString()});
    checkRowTimes();
}

// An entry number ends the entry before it: its text is stored. False when
// a second subtitle's read ends there.
bool TimeParser::closeEntry()
{
    if (run_.second())
        return !entryOpen_ || storeSecond();
    if (textDue() && storeText())
        checkRowTimes();
    return true;
}

void TimeParser::openSecondEntry()
{
    afterTimingBlank_ = false;
    entryOpen_ = true;
    state_ = State::AfterTiming;
}

void TimeParser::finish()
{
    if (run_.second()) {
        if (!done_ && (entryOpen_ || pendingUnstored_))
            storeSecond();
        return;
    }
    // The last entry needs no blank line after it. Text already stored at an
    // entry number is not stored again: that would empty the previous row.
    if (textDue() && storeText())
        checkRowTimes();
    flushRow();
}

// Rows already in the table (the first file of a join) come before the rows
// read: their last row with times is the first row's previous one.
void TimeParser::takeLastTimedFromTable()
{
    for (int row = table_.totalRowCount() - 1; row >= 0; --row) {
        const QString& end = table_.valueAt(row, kBefejezes);
        if (!end.isEmpty() && !table_.valueAt(row, kKezdes).isEmpty()) {
            lastTimedEnd_ = Ms(end);
            lastTimedRow_ = row + 1;
            return;
        }
    }
}

// The end of the row before the one about to be read: the last row read
// that has times, or for a join's second file the first file's last.
void TimeParser::takePrevEnd()
{
    if (openRowTimed()) {
        prevEnd_ = endMs_;
        prevEndRow_ = rowNo();
    } else {
        prevEnd_ = lastTimedEnd_;
        prevEndRow_ = lastTimedRow_;
    }
}

void TimeParser::appendRow()
{
    if (openRowTimed()) {
        lastTimedEnd_ = endMs_;
        lastTimedRow_ = rowNo();
    }
    flushRow();
    rowOpen_ = true;
    ownRow_ = true;
    rowAwaitingText_ = true;
}

// The row read so far goes to the table, its values copied there.
void TimeParser::flushRow()
{
    if (!rowOpen_)
        return;
    rowOpen_ = false;
    LoadRow(run_.rows, QStringView(start_), QStringView(end_), QStringView(text_));
    // The next row sets its own times; its text may stay empty.
    text_.truncate(0);
}

void TimeParser::setTimes(QStringView timingLine)
{
    startMs_ = TimingLineTime(timingLine, 0, start_);
    endMs_ = TimingLineTime(timingLine, 17, end_);
    checkTime(start_, startMs_);
    checkTime(end_, endMs_);
    if (offsetApplied_ && offsetMs_ != 0)
        shiftTimes();
}

// The open row's times moved by the join's offset.
void TimeParser::shiftTimes()
{
    MoveJoinedTimes(start_, end_, offsetMs_);
    startMs_ = Ms(start_);
    endMs_ = Ms(end_);
}

// A time of valid shape read from a timing line, normalised.
void TimeParser::checkTime(QString& time, std::int64_t& ms)
{
    if (!IsNormalTime(time)) {
        time = checkedTime(time);
        ms = Ms(time);
    }
}

// A time read from the file, normalised (75 minutes become an hour and 15
// minutes) and reported when that changed it. A value that is not a time
// text becomes zero without a report.
QString TimeParser::checkedTime(const QString& read, bool reportChange)
{
    if (!IsTimeTextShape(read))
        return kZeroTime;
    if (IsNormalTime(read))
        return read;
    QString normal = MsToTimeText(*TimeTextToMs(read));
    if (normal.size() > 12)
        normal = QStringLiteral("99:59:59,999");
    if (reportChange && normal != read) {
        run_.report({QStringLiteral("Hiba oka: időeltérés"), kRowLine + QString::number(rowNo()),
                     QStringLiteral("Beolvasott idő: ") + read, QStringLiteral("Javított idő:      ") + normal});
    }
    return normal;
}

bool TimeParser::storeText()
{
    // Text that belongs to no timing line (before the first one, or after an
    // entry whose text was already stored) gets a row of its own without
    // times rather than landing in a row read earlier.
    const bool stray = !ownRow_ || !rowAwaitingText_;
    if (stray) {
        appendRow();
        start_.truncate(0);
        end_.truncate(0);
        startMs_ = endMs_ = 0;
    }
    // The pending text becomes the row's; the row's old buffer takes the
    // next pending text.
    text_.swap(pending_);
    pending_.truncate(0);
    if (run_.rows.dropLeadingBreaks) {
        qsizetype breaks = 0;
        while (breaks < 2 && breaks < text_.size() && text_[breaks] == u'|')
            ++breaks;
        text_.remove(0, breaks);
    }
    pendingUnstored_ = false;
    rowAwaitingText_ = false;
    if (stray) {
        run_.report({QStringLiteral("Hiba oka: időzítés nélküli szöveg"), kRowLine + QString::number(rowNo()),
                     QStringLiteral("A szöveg idők nélkül, külön sorba került: ") + text_});
    }
    return !stray;
}

void TimeParser::checkRowTimes()
{
    const int n = rowNo();
    const QString& start = start_;
    const QString& end = end_;
    const std::int64_t s = startMs_;
    const std::int64_t e = endMs_;
    if (s > e && n != lastReportedRow_) {
        run_.report({QStringLiteral("Hiba oka: a kezdő idő nagyobb mint a befejező idő"), kRowLine + QString::number(n),
                     QStringLiteral("A hibás sor: ") + start + QStringLiteral(" --> ") + end});
        lastReportedRow_ = n;
    }
    if (s < prevEnd_ && n != lastReportedRow_) {
        // The row named is in the table already: only the open one is not.
        const QString& prevEndText = table_.valueAt(prevEndRow_ - 1, kBefejezes);
        run_.report({QStringLiteral("Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje"),
                     QStringLiteral("A/Az %1. sor Befejező ideje: ").arg(prevEndRow_) + prevEndText,
                     QStringLiteral("A/Az %1. sor Kezdő ideje:     ").arg(n) + start});
        lastReportedRow_ = n;
    }
    const QString& text = text_;
    if (text.startsWith(u'|')) {
        run_.report({QStringLiteral("Hiba oka: sorelválasztó probléma"), kRowLine + QString::number(n),
                     QStringLiteral("A sor: ") + text});
    }
}

// The second file of a join: its first row is moved to the typed start, and
// every later row by the same amount.
void TimeParser::applyJoinShift()
{
    offsetApplied_ = true;
    const auto start = TimeTextToMs(start_);
    const auto target = TimeTextToMs(run_.options.cd2Start);
    if (!start || !target || run_.options.cd2Start.isEmpty())
        return;
    offsetMs_ = *start - *target;
    shiftTimes();
}

bool TimeParser::storeSecond()
{
    pendingUnstored_ = false;
    entryOpen_ = false;
    if (!run_.storeSecondText(pendingCopy())) {
        done_ = true;
        return false;
    }
    return true;
}

void TimeParser::normalizeSpaces()
{
    NormalizeSpaces(pending_);
}

// The first text line of an entry loses one leading blank, with a report.
void TimeParser::collectFirstLine(QStringView line)
{
    if (line.startsWith(u' ')) {
        line = line.sliced(1);
        const QString text = line.toString();
        run_.report({QStringLiteral("Hiba oka: sor elején space van->törölve a space"),
                     kRowLine + QString::number(rowNo()), QStringLiteral("A hibás sor:"), QStringLiteral(" ") + text,
                     QStringLiteral("Új sor:"), text});
    }
    collect(line);
}

void TimeParser::collect(QStringView text)
{
    pending_.truncate(0);
    pending_ += text;
    pendingUnstored_ = true;
}

// Adds a line to the pending text (an empty line inside an entry gives "||").
void TimeParser::extend(QStringView separator, QStringView line)
{
    pending_ += separator;
    pending_ += line;
    pendingUnstored_ = true;
}

} // namespace

void MoveJoinedTimes(QString& start, QString& end, std::int64_t offsetMs)
{
    const auto startMs = TimeTextToMs(start);
    const auto endMs = TimeTextToMs(end);
    if (!startMs || !endMs || start.isEmpty() || end.isEmpty())
        return;
    for (auto [ms, text] : {std::pair{*startMs, &start}, std::pair{*endMs, &end}}) {
        const std::int64_t moved = MoveDiscValue(ms, offsetMs).value_or(kMaxStoredMs);
        *text = MsToTimeText(std::min(moved, kMaxStoredMs));
    }
}

void ReadTimeBased(ReadRun& run)
{
    TimeParser(run).run();
}

} // namespace sarvo
