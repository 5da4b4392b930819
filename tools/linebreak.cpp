/*
 * Breaks over-long or three-line subtitle rows, where "|" separates lines. BreakRowText measures
 * the lines and, by their number and length, joins them, breaks a line in place, or divides the
 * text into parts with each part's length share. AggressiveLineBreak stores rewritten texts at
 * once. For a divided row it shares the time span through DivideTimeSpan and inserts the new rows
 * after its loop. It also fills the change list and the counts that LineBreakSummary reports.
 */
#include "tools/linebreak.h"

#include "subtitle/values.h"
#include "tools/storedrow.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kItalicOpen = QStringLiteral("<i>");
const QString kItalicClose = QStringLiteral("</i>");

// The marks after which a line may be broken.
bool IsMark(char16_t c)
{
    return c == u',' || c == u'.' || c == u'!' || c == u'?';
}

// The character at a 1-based position; 0 outside the text.
char16_t At(const QString& s, int pos)
{
    // Lets callers probe one place before or after a position without range checks: At("ab", 3)
    // and At("ab", 0) give 0.
    return pos >= 1 && pos <= s.size() ? s[pos - 1].unicode() : 0;
}

// Turns the character at a 1-based position into a line break.
void BreakAt(QString& s, int pos)
{
    s[pos - 1] = u'|';
}

// Whether a length L may be broken in two lines of the threshold: thr < L < 2 thr - 1.
bool Breakable(qsizetype length, int threshold)
{
    // With threshold 30, lengths 31 to 58 are breakable; the threshold is widened before doubling.
    return threshold < length && length < 2 * qsizetype(threshold) - 1;
}

// The 1-based position where the first "</i>" of s begins; 0 without one.
int FirstCloseItalic(const QString& s)
{
    return int(s.indexOf(kItalicClose)) + 1;
}

int LineLength(const QString& s)
{
    return ComputeLineLengths(s)[0];
}

} // namespace

void JoinAllLines(QString& s)
{
    for (int n = 0, at = 0; n < 2; ++n) {
        // The search restarts at the replaced place, now a blank, so it finds the next "|"; a
        // third "|" is left.
        at = int(s.indexOf(u'|', at));
        if (at < 0)
            return;
        s[at] = u' ';
    }
}

bool JoinFirstTwoLines(QString& s, int threshold)
{
    const qsizetype at = s.indexOf(u'|');
    if (at < 0)
        return false;
    QString joined = s;
    joined[at] = u' ';
    // Strict: with threshold 30 a joined first line of exactly 30 is refused, while
    // JoinLastTwoLines accepts 30.
    if (ComputeLineLengths(joined)[0] >= threshold)
        return false;
    s = joined;
    return true;
}

bool JoinLastTwoLines(QString& s, int threshold)
{
    const qsizetype first = s.indexOf(u'|');
    // The second "|" is searched after the first; a text with a single "|" has no third line to
    // join.
    const qsizetype at = first < 0 ? -1 : s.indexOf(u'|', first + 1);
    if (at < 0)
        return false;
    QString joined = s;
    joined[at] = u' ';
    if (ComputeLineLengths(joined)[1] > threshold)
        return false;
    s = joined;
    return true;
}

bool SplitAtMiddleSpace(QString& s, int threshold)
{
    const int length = int(s.size());
    if (s.contains(u'|') || !Breakable(length, threshold))
        return false;
    // A break at p leaves lines of p - 1 and length - p characters. With length 50 and threshold
    // 30, lo is 20 and mid is 25. The search checks 25, then 24, 26, 23 and onward, down to 19 and
    // up to 31.
    const int lo = length - threshold;
    const int mid = length / 2;
    if (At(s, mid) == u' ') {
        BreakAt(s, mid);
        return true;
    }
    // Outwards from the middle, the left candidate first, down to one place
    // below lo (never below 1) and up to one place past the threshold.
    const int lowest = std::max(lo - 1, 1);
    const int highest = threshold + 1;
    for (int left = mid - 1, right = mid + 1; left >= lowest || right <= highest; --left, ++right) {
        if (left >= lowest && At(s, left) == u' ') {
            BreakAt(s, left);
            return true;
        }
        if (right <= highest && At(s, right) == u' ') {
            BreakAt(s, right);
            return true;
        }
    }
    return false;
}

bool SplitAtPunctuation(QString& s, int threshold)
{
    const int length = int(s.size());
    if (!Breakable(length, threshold))
        return false;
    const int lo = length - threshold;
    const int closeItalic = FirstCloseItalic(s);
    const int threeDots = int(s.indexOf(QStringLiteral("..."))) + 1;
    const int twoDots = int(s.indexOf(QStringLiteral(".."))) + 1;
    // h walks left and r right from the middle until both leave [lo, threshold]. Each round tries
    // a mark at h, then at r. If no mark is found or it is refused, a blank at h, then at r, is
    // used, so a nearer blank wins over a farther mark.
    for (int h = length / 2, r = h + 1; !(h < lo && r > threshold); --h, ++r) {
        int mark = 0;
        if (h >= lo && IsMark(At(s, h)))
            mark = h;
        else if (r <= threshold && IsMark(At(s, r)))
            mark = r;
        // Among the refusals: a mark directly before "</i>", a mark that ends the text, and a mark
        // followed by ".", which keeps dots together.
        const bool refused = mark == 0 || closeItalic == mark + 1 || mark == length || At(s, mark + 1) == u'.'
                             || (threeDots == mark && twoDots == mark);
        if (!refused) {
            // Inserting at the 0-based index mark puts "|" just after the mark: "Yes, go" with
            // mark 4 becomes "Yes,| go", then "Yes,|go".
            s.insert(mark, u'|');
            if (At(s, mark + 2) == u' ')
                s.remove(mark + 1, 1);
            return true;
        }
        if (At(s, h) == u' ') {
            BreakAt(s, h);
            return true;
        }
        if (At(s, r) == u' ') {
            BreakAt(s, r);
            return true;
        }
    }
    return false;
}

bool SplitIntoTwoParts(QString& s, QString& a, QString& b, int threshold, int* breaks)
{
    a.clear();
    b.clear();
    // How far from the middle both passes look: threshold 40 gives 14 places each way, and a
    // threshold of 54 or more only the two middle places.
    const int width = std::max(0, 54 - threshold);
    const int half = int(s.size()) / 2;
    const int closeItalic = FirstCloseItalic(s);
    auto cuttingMark = [&](int pos) { return IsMark(At(s, pos)) && At(s, pos + 1) != u'.'; };
    int cut = 0;
    // The first pass takes marks only, nearest the middle first and left before right; a mark
    // directly before "</i>" is not taken.
    for (int k = 0; k <= width && cut == 0; ++k) {
        const int left = half - k;
        const int right = half + 1 + k;
        const int mark = cuttingMark(left) ? left : cuttingMark(right) ? right : 0;
        if (mark != 0 && closeItalic != mark + 1)
            cut = mark;
    }
    for (int k = 0; k <= width && cut == 0; ++k) {
        const int left = half - k;
        const int right = half + 1 + k;
        if (At(s, left) == u' ')
            cut = left;
        else if (At(s, right) == u' ')
            cut = right;
    }
    if (cut == 0)
        return false;
    // a keeps the character at the cut: "Hello, world" has half 6 and cuts after ",", giving a
    // "Hello," and s "world". A cut at a blank leaves a ending in it.
    a = s.left(cut);
    s.remove(0, cut);
    if (s.startsWith(u' '))
        s.remove(0, 1);
    int broken = 0;
    // SplitAtPunctuation also checks the range, so a part of twice the threshold less one or more
    // stays a single line.
    if (a.size() > threshold && SplitAtPunctuation(a, threshold))
        ++broken;
    b = s;
    if (b.size() > threshold && SplitAtPunctuation(b, threshold))
        ++broken;
    if (breaks)
        *breaks += broken;
    return true;
}

namespace {

// The lines of a row: the last one holds the rest of the text.
QStringList FirstLines(const QString& text, int count)
{
    QStringList lines;
    qsizetype from = 0;
    for (int n = 1; n < count; ++n) {
        const qsizetype at = text.indexOf(u'|', from);
        lines.append(text.mid(from, at - from));
        from = at + 1;
    }
    lines.append(text.mid(from));
    return lines;
}

// Italics cut by the division of a three-line row: each part gets its own
// tags, and a part grown over the threshold is broken at a blank.
void BalanceThreeLineItalics(QStringList& parts, int threshold)
{
    QString& first = parts.front();
    const QString& last = parts.back();
    const qsizetype close = last.indexOf(kItalicClose);
    // Only a row that opens with "<i>" and whose last part ends with "</i>" is rebalanced.
    if (!first.startsWith(kItalicOpen) || close < 0 || close != last.size() - kItalicClose.size())
        return;
    // Every part but the last is closed and every part but the first opened: {"<i>a|b", "c</i>"}
    // becomes {"<i>a|b</i>", "<i>c</i>"}.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            parts[i].prepend(kItalicOpen);
        if (i + 1 < parts.size())
            parts[i].append(kItalicClose);
    }
    for (QString& part : parts) {
        if (part.size() > threshold)
            SplitAtMiddleSpace(part, threshold);
    }
}

RowBreak Rewritten(const QString& text, int lines, int count)
{
    return {RowBreak::Kind::Rewritten, lines, {text}, {}, count};
}

RowBreak Divided(const QString& text, int lines, QStringList parts, int count)
{
    RowBreak result{RowBreak::Kind::Divided, lines, std::move(parts), {}, count};
    // At least 1, so an empty text cannot divide by zero. Shares are of the whole text with its
    // "|" and tags: a first part of 16 in a text of 40 gives 40.
    const qsizetype whole = std::max<qsizetype>(1, text.size());
    for (qsizetype i = 0; i + 1 < result.parts.size(); ++i)
        result.percents.push_back(int(std::min<qsizetype>(100, result.parts[i].size() * 100 / whole)));
    return result;
}

RowBreak ThreeShortLines(const QString& text, int threshold)
{
    QString s = text;
    // The size counts "|" and tags, and joining keeps the length, so the joined line fits the
    // threshold.
    if (text.size() <= threshold) {
        JoinAllLines(s);
        return Rewritten(s, 3, 1);
    }
    if (text.size() < 65 && threshold < 65 && !text.startsWith(u'-')
        && (JoinFirstTwoLines(s, threshold) || JoinLastTwoLines(s, threshold)))
        return Rewritten(s, 3, 1);
    const QStringList lines = FirstLines(text, 3);
    const char16_t end = lines[1].isEmpty() ? 0 : lines[1].back().unicode();
    QStringList parts;
    if (end == u'.' || end == u'!' || end == u'?' || end == u'"')
        parts = {lines[0] + u'|' + lines[1], lines[2]};
    else
        parts = {lines[0], lines[1] + u'|' + lines[2]};
    BalanceThreeLineItalics(parts, threshold);
    return Divided(text, 3, parts, 1);
}

RowBreak ThreeLinesWithLong(const QString& text, const LineLengths& lengths, int threshold)
{
    QStringList lines = FirstLines(text, 3);
    bool isLong[3];
    bool broken = false;
    for (int i = 0; i < 3; ++i) {
        // Lengths come from the whole text; each long line is broken at its middle blank where it
        // can be.
        isLong[i] = lengths[size_t(i)] > threshold;
        if (isLong[i] && SplitAtMiddleSpace(lines[i], threshold))
            broken = true;
    }
    QStringList parts;
    // A single long first or last line becomes a row of its own, and the two other lines share
    // one; any other mix gives a row per line.
    if (isLong[0] && !isLong[1] && !isLong[2])
        parts = {lines[0], lines[1] + u'|' + lines[2]};
    else if (isLong[2] && !isLong[0] && !isLong[1])
        parts = {lines[0] + u'|' + lines[1], lines[2]};
    else
        parts = lines;
    // The breaks of the italic balancing are not counted.
    BalanceThreeLineItalics(parts, threshold);
    return Divided(text, 3, parts, broken ? 1 : 0);
}

RowBreak TwoLinesWithLong(const QString& text, int threshold)
{
    QStringList parts = FirstLines(text, 2);
    QString& first = parts[0];
    QString& second = parts[1];
    if (!first.contains(kItalicClose) && first.contains(kItalicOpen))
        first.append(kItalicClose);
    if (second.contains(kItalicClose) && !second.contains(kItalicOpen))
        second.prepend(kItalicOpen);
    bool broken = false;
    for (QString& part : parts) {
        // LineLength of a part measures its first line, and each part is broken at most once.
        if (LineLength(part) > threshold && SplitAtPunctuation(part, threshold))
            broken = true;
    }
    return Divided(text, 2, parts, broken ? 1 : 0);
}

// Every break counts here, also one that is then given up, and so does the
// division.
RowBreak OneLongLine(const QString& text, int threshold)
{
    QString s = text;
    int count = 0;
    // One break in place is kept only when both lines then fit; otherwise it still counts.
    if (SplitAtPunctuation(s, threshold)) {
        ++count;
        const LineLengths lengths = ComputeLineLengths(s);
        if (lengths[0] <= threshold && lengths[1] <= threshold)
            return Rewritten(s, 1, count);
    }
    s = text;
    QString a, b;
    if (!SplitIntoTwoParts(s, a, b, threshold, &count) || b.isEmpty()) {
        RowBreak unchanged;
        if (count > 0) {
            unchanged.lines = 1;
            unchanged.count = count;
        }
        return unchanged;
    }
    return Divided(text, 1, {a, b}, count + 1);
}

} // namespace

RowBreak BreakRowText(const QString& given, int threshold)
{
    const LineLengths lengths = ComputeLineLengths(given);
    if (lengths[3] != 0 || lengths[4] != 0)
        return {};
    const bool anyLong = lengths[0] > threshold || lengths[1] > threshold || lengths[2] > threshold;
    if (lengths[2] == 0 && !anyLong)
        return {};
    // The parts are made from a copy of the text's own: a row's text may
    // share a block of memory that changing it in place would copy whole.
    const QString text(given.constData(), given.size());
    if (lengths[2] > 0)
        return anyLong ? ThreeLinesWithLong(text, lengths, threshold) : ThreeShortLines(text, threshold);
    if (lengths[1] > 0)
        return TwoLinesWithLong(text, threshold);
    return OneLongLine(text, threshold);
}

std::vector<std::int64_t> DivideTimeSpan(std::int64_t start, std::int64_t end, const std::vector<int>& percents)
{
    const std::int64_t span = std::max<std::int64_t>(0, end - start);
    std::vector<std::int64_t> bounds;
    // Each boundary is the start plus the parts before it, cut to the
    // millisecond once: cutting part by part would end a middle row early.
    std::int64_t before = 0;
    for (int percent : percents) {
        before += std::clamp(percent, 0, 100);
        bounds.push_back(std::clamp(start + span * before / 100, start, std::max(start, end)));
    }
    if (bounds.size() == 1 && span > 1000) {
        std::int64_t& split = bounds.front();
        if (split - start < 500)
            split = start + 500;
        else if (end - split < 500)
            split = end - 500;
    }
    return bounds;
}

namespace {

// A new string of its own: the table's values may share a block of memory
// that an append to them would copy whole.
QString Times(const QString& start, const QString& end)
{
    QString times;
    times.reserve(start.size() + 3 + end.size());
    return times.append(start).append(QStringLiteral("-->")).append(end);
}

QString KindLine(int lines)
{
    static const QString kinds[] = {QStringLiteral("Javítás jellege: 1 soros"),
                                    QStringLiteral("Javítás jellege: 2 soros"),
                                    QStringLiteral("Javítás jellege: 3 soros")};
    return kinds[std::clamp(lines, 1, 3) - 1];
}

QString RowLine(int recNo)
{
    static const QString caption = QStringLiteral("Melyik sorban volt: ");
    QString line;
    line.reserve(caption.size() + 10);
    return line.append(caption).append(QString::number(recNo));
}

// Why a row to be divided cannot share its time span; empty when it can.
QString UndividedReason(const QString& start, const QString& end, std::optional<std::int64_t> s,
                        std::optional<std::int64_t> e)
{
    if (start.isEmpty() || end.isEmpty())
        return QStringLiteral("Nem osztottam fel, mert nincs kezdő vagy befejező értéke!");
    if (!IsTimeTextShape(start) || !IsTimeTextShape(end) || !s || !e)
        return QStringLiteral("Nem osztottam fel, mert a kezdő vagy a befejező értéke nem olvasható!");
    if (*e < *s)
        return QStringLiteral("Nem osztottam fel, mert a befejező értéke kisebb, mint a kezdő értéke!");
    return {};
}

void ListRewrite(QStringList& entries, int recNo, int lines, const QString& before, const QString& after)
{
    entries << QString() << KindLine(lines) << RowLine(recNo) << QStringLiteral("Miből:") << before
            << QStringLiteral("Mire:") << after;
}

} // namespace

LineBreakRun AggressiveLineBreak(SubtitleRows& rows, int threshold, ProgressSink* progress)
{
    LineBreakRun run;
    RowTable& table = rows.table;
    // Taken once: the inserted rows are only added after the loop, so the loop never reaches them.
    const int count = table.totalRowCount();
    const int step = ProgressStep(count);
    std::vector<RowTable::NewRow> inserted;
    run.entries.reserve(count); // grown in large steps: the list may take many lines a row
    int shift = 0;              // rows inserted above the visited one
    int shown = -1;
    if (progress)
        progress->showProgress();
    for (int row = 0; row < count; ++row) {
        const QString text = table.valueAt(row, kSzoveg);
        RowBreak repair = BreakRowText(text, threshold);
        // The number the row has once rows inserted above it are counted: index 4 after one
        // earlier row divided into three gives 4 + 2 + 1 = 7.
        const int recNo = row + shift + 1;
        if (repair.kind == RowBreak::Kind::Rewritten) {
            StoreRowText(rows, row, repair.parts.front());
            ListRewrite(run.entries, recNo, repair.lines, text, repair.parts.front());
        } else if (repair.kind == RowBreak::Kind::Divided) {
            const QString start = table.valueAt(row, kKezdes);
            const QString end = table.valueAt(row, kBefejezes);
            const std::optional<std::int64_t> s = TimeTextToMs(start);
            const std::optional<std::int64_t> e = TimeTextToMs(end);
            const QString undivided = UndividedReason(start, end, s, e);
            if (!undivided.isEmpty()) {
                // Left as it is, none of its counts kept; the list says why.
                repair.kind = RowBreak::Kind::Unchanged;
                repair.count = 0;
                ++run.undividedRows;
                run.entries << QString() << KindLine(repair.lines) << RowLine(recNo) << QStringLiteral("Miből:")
                            << Times(start, end) << text << undivided;
            } else {
                const std::vector<std::int64_t> bounds = DivideTimeSpan(*s, *e, repair.percents);
                run.entries << QString() << KindLine(repair.lines) << RowLine(recNo) << QStringLiteral("Miből:")
                            << Times(start, end) << text << QStringLiteral("Mire:");
                const QString firstEnd = MsToTimeText(bounds.front());
                // The original row keeps its start, takes the first part and ends at the first
                // boundary; the stored text goes into the list.
                const QString firstText = StoreRowText(rows, row, repair.parts.front(), firstEnd);
                run.entries << Times(start, firstEnd) << firstText;
                for (qsizetype i = 1; i < repair.parts.size(); ++i) {
                    // Part i runs from boundary i - 1 to boundary i; the last part ends at the
                    // row's own end.
                    const QString partStart = MsToTimeText(bounds[size_t(i - 1)]);
                    const QString partEnd = size_t(i) < bounds.size() ? MsToTimeText(bounds[size_t(i)]) : end;
                    std::vector<QString> values = NewRowValues(rows, partStart, partEnd, repair.parts[i]);
                    run.entries << Times(partStart, partEnd) << values[kSzoveg];
                    // Keyed by the original index, which stays valid because no row is inserted
                    // before the loop ends.
                    inserted.push_back({row, std::move(values)});
                }
                shift += int(repair.parts.size()) - 1;
            }
        }
        if (repair.kind != RowBreak::Kind::Unchanged)
            ++run.changedRows;
        if (repair.count > 0) {
            // Picked by the row's line count; an Unchanged row can still add here, since
            // OneLongLine may count breaks it tried.
            int& counter = repair.lines == 1   ? run.counts.oneLine
                           : repair.lines == 2 ? run.counts.twoLine
                                               : run.counts.threeLine;
            counter += repair.count;
        }
        if (progress && step > 0 && (row + 1) / step != shown) {
            shown = (row + 1) / step;
            progress->setProgress(shown);
        }
    }
    // The second subtitle's texts stay in their rows: rows inserted among
    // them widen the range that holds them.
    int widen = 0;
    for (const RowTable::NewRow& added : inserted)
        widen += added.after + 1 < rows.secondTextRows;
    rows.secondTextRows += widen;
    table.insertRows(std::move(inserted));
    if (progress) {
        progress->setProgress(0);
        progress->hideProgress();
    }
    return run;
}

QString LineBreakSummary(const LineBreakRun& run)
{
    const LineBreakCounts& counts = run.counts;
    // The nothing-to-change message appears only when there are no counts, no changed rows and no
    // undivided rows.
    if (counts.total() == 0 && run.changedRows == 0 && run.undividedRows == 0)
        return QStringLiteral("Nem találtam módosítani való sort!");
    QString summary = QStringLiteral("Ennyi sort módosítottam: \nEgysoros: %1\nKétsoros: %2\nHáromsoros: %3\n")
                          .arg(counts.oneLine)
                          .arg(counts.twoLine)
                          .arg(counts.threeLine);
    if (run.undividedRows > 0)
        summary += QStringLiteral("Fel nem osztott sor: %1\n").arg(run.undividedRows);
    return summary + QStringLiteral("További információ a Lista gomb alatt!");
}

} // namespace sarvo
