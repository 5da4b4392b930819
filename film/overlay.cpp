/*
 * Follows a film's moment through the subtitle rows and draws each due row's lines over the
 * picture. FilmOverlay keeps a window of the current row's start and end and the next row's, read
 * from the time cache (times_), plus whether the row is shown, whether the film is in the gap
 * after it, and the last moment seen. step moves along this window tick by tick, while settle and
 * sync jump to a moment by seeking. SplitOverlayText splits a row's text into three lines and
 * strips italic tags, and LayOutOverlay breaks those lines into labels that fit the player.
 */
#include "film/overlay.h"

#include <algorithm>

namespace sarvo {

void FilmOverlay::reset()
{
    times_.ensureFresh();
    loadWindow(1);
    row_ = 1;
    shown_ = false;
    inGap_ = false;
    // -1 makes the next step run for any moment other than -1.
    lastT_ = -1;
}

void FilmOverlay::setRow(int recNo)
{
    times_.ensureFresh();
    row_ = recNo;
    loadWindow(recNo);
    inGap_ = false;
    lastT_ = -1;
}

void FilmOverlay::reloadWindow()
{
    times_.ensureFresh();
    // A row past the last keeps its old window.
    if (row_ <= times_.rowCount())
        loadWindow(row_);
}

void FilmOverlay::loadWindow(int recNo)
{
    // The cache version lets settle and step notice that the times changed after this window was
    // read, and reload it.
    windowVersion_ = times_.version();
    s_ = times_.start(recNo);
    e_ = times_.end(recNo);
    ns_ = times_.start(recNo + 1);
    ne_ = times_.end(recNo + 1);
}

void FilmOverlay::advance()
{
    ++row_;
    if (row_ <= times_.rowCount())
        loadWindow(row_);
}

void FilmOverlay::seek(std::int64_t t)
{
    const int found = times_.seek(t);
    if (found == 0)
        return; // after every row: nothing changes
    row_ = found;
    loadWindow(found);
}

void FilmOverlay::showRow(int recNo, bool setShown, OverlaySink& sink)
{
    // The window only moves to a different row within 1..rowCount; the sink still gets recNo as
    // given.
    if (recNo != row_ && recNo >= 1 && recNo <= times_.rowCount()) {
        row_ = recNo;
        loadWindow(recNo);
    }
    sink.showRow(recNo);
    if (setShown)
        shown_ = true;
}

void FilmOverlay::settle(std::int64_t t, OverlaySink& sink)
{
    times_.ensureFresh();
    if (windowVersion_ != times_.version())
        reloadWindow();
    inGap_ = false;
    lastT_ = t;
    // A shown row stays while t is within [s_, e_). For example, with s_=1000 and e_=2000, t=1999
    // keeps it, while t=2000 hides it and seeks again.
    if (shown_ && row_ <= times_.rowCount() && s_ <= t && t < e_) {
        sink.showText(row_);
        return;
    }
    shown_ = false;
    sink.hideTexts();
    // After the last row's end, nothing is due.
    if (times_.rowCount() == 0 || t > times_.lastRowEnd())
        return;
    seek(t);
    if (s_ <= t && t < e_) {
        sink.showText(row_);
        shown_ = true;
    }
}

void FilmOverlay::sync(bool hide, std::int64_t t, OverlaySink& sink)
{
    if (hide) {
        shown_ = false;
        sink.hideTexts();
    }
    seek(t);
    // The row found by the seek is only shown once t has reached its start.
    if (s_ <= t)
        showRow(row_, true, sink);
}

void FilmOverlay::step(std::int64_t t, OverlaySink& sink)
{
    // A repeated moment, such as a paused film's timer ticks, changes nothing.
    if (t == lastT_)
        return;
    lastT_ = t;
    times_.ensureFresh();
    if (windowVersion_ != times_.version())
        reloadWindow();
    if (row_ > times_.rowCount() || t > times_.lastRowEnd()) {
        inGap_ = false;
        shown_ = false;
        sink.hideTexts();
        return;
    }
    // In the gap after a row: once the next start is reached, the window advances and the next
    // tick shows that row. A moment before the row's start seeks again, and a moment back inside
    // the row shows it again.
    if (inGap_) {
        if (ns_ <= t) {
            inGap_ = false;
            advance();
        } else if (s_ > t) {
            sync(true, t, sink);
        } else if (t <= e_) {
            inGap_ = false;
            showRow(row_, true, sink);
        }
        return;
    }
    // Nothing is shown: show the window's row if t lies in it, otherwise seek.
    if (!shown_) {
        if (s_ <= t && t < e_)
            showRow(row_, true, sink);
        else
            sync(false, t, sink);
        return;
    }
    // Still within the shown row, inclusive of its end; only a jump back before its start seeks.
    if (t <= e_) {
        if (s_ > t)
            sync(true, t, sink);
        return;
    }
    // Past the row's end. With e_=2000, ns_=2500 and ne_=4000: t=2200 enters the gap, t=4100 has
    // jumped past the next row and seeks, and t=3000 advances straight to the next row.
    if (ns_ > t) {
        inGap_ = true;
        sink.hideTexts();
        shown_ = false;
    } else if (ne_ < t) {
        sync(true, t, sink);
    } else {
        advance();
        // Advancing past the last row leaves nothing to show.
        if (row_ > times_.rowCount())
            sink.hideTexts();
        else
            showRow(row_, false, sink);
        inGap_ = false;
    }
}

namespace {

bool IsWholeItalic(QStringView line)
{
    // The length check of 7 keeps the two tags from overlapping, and the first "</i>" must close
    // the line. "<i>Hi</i>" qualifies.
    return line.startsWith(u"<i>") && line.size() >= 7 && line.indexOf(u"</i>") == line.size() - 4;
}

} // namespace

OverlayLines SplitOverlayText(QStringView text)
{
    OverlayLines lines;
    qsizetype from = 0;
    // The text is split at '|' into at most three lines, and text after a third '|' is dropped.
    // Setting from past the end leaves the later lines empty, so "a|b" gives "a", "b" and "".
    for (int i = 0; i < 3; ++i) {
        if (from > text.size())
            break;
        const qsizetype bar = text.indexOf(u'|', from);
        if (bar < 0) {
            lines[size_t(i)].text = text.mid(from).toString();
            from = text.size() + 1;
        } else {
            lines[size_t(i)].text = text.mid(from, bar - from).toString();
            from = bar + 1;
        }
    }

    OverlayLine& one = lines[0];
    OverlayLine& two = lines[1];
    // Italics opened on the first line and closed at the end of the second mark both lines italic.
    // The third line's tags are never stripped.
    if (!one.text.isEmpty() && !two.text.isEmpty() && one.text.startsWith(u"<i>") && !one.text.contains(u"</i>")
        && !two.text.contains(u"<i>") && two.text.endsWith(u"</i>")
        && two.text.indexOf(u"</i>") == two.text.size() - 4) {
        one.text.remove(0, 3);
        one.italic = true;
        one.extraWidth = 10;
        two.text.chop(4);
        two.italic = true;
        two.extraWidth = 7;
        return lines;
    }
    for (OverlayLine* line : {&one, &two}) {
        if (IsWholeItalic(line->text)) {
            // Drops the 3-letter opening tag and the 4-letter closing tag.
            line->text = line->text.mid(3, line->text.size() - 7);
            line->italic = true;
            line->extraWidth = 10;
        }
    }
    return lines;
}

int OverlayLineLeft(int playerWidth, int textWidth)
{
    // Centred, but never left of the player's edge when the text is wider.
    return std::max(0, (playerWidth - textWidth) / 2);
}

std::array<int, 3> OverlayLineTops(int playerHeight)
{
    return {playerHeight - 87, playerHeight - 74, playerHeight - 60};
}

namespace {

// The width of a line's label: its text, and an italic label a little wider
// so that its slanted end is not cut.
int LabelWidth(const OverlayLine& line, QStringView text, int pixelSize, const OverlayMeasure& measure)
{
    // The extra width scales with the letter size, rounded up, so it is whole at
    // kOverlayPixelSize.
    const int extra = line.italic ? (line.extraWidth * pixelSize + kOverlayPixelSize - 1) / kOverlayPixelSize : 0;
    return measure(text, line.italic, pixelSize) + extra;
}

// The longest front part of text (from its start) whose label fits width,
// cut after a word; 0 when not even the first word fits.
qsizetype FitWords(const OverlayLine& line, QStringView text, int width, int pixelSize, const OverlayMeasure& measure)
{
    qsizetype fit = 0;
    // Cuts are tried at each space and at the end. The returned cut lies at the space, so the rest
    // begins with spaces that BreakLines skips.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != u' ')
            continue;
        const QStringView part = text.left(at).trimmed();
        if (part.isEmpty())
            continue;
        if (LabelWidth(line, part, pixelSize, measure) > width)
            break;
        fit = at;
    }
    return fit;
}

// The longest front part of text whose label fits width, cut between its
// letters; at least one letter.
qsizetype FitLetters(const OverlayLine& line, QStringView text, int width, int pixelSize, const OverlayMeasure& measure)
{
    // At least one letter is taken even when it does not fit, so BreakLines always moves on.
    qsizetype fit = 1;
    while (fit < text.size() && LabelWidth(line, text.left(fit + 1), pixelSize, measure) <= width)
        ++fit;
    return fit;
}

// Breaks the row's lines into labels at a letter size; false when a word is
// too wide and cutting words is not allowed.
bool BreakLines(const OverlayLines& lines, int width, int pixelSize, bool cutWords, const OverlayMeasure& measure,
                std::vector<PaintedLine>& out)
{
    out.clear();
    for (int i = 0; i < 3; ++i) {
        const OverlayLine& line = lines[size_t(i)];
        QStringView rest = line.text;
        if (rest.isEmpty()) {
            // An empty line keeps its index for the lines after it.
            out.push_back({QString(), line.italic, i});
            continue;
        }
        while (!rest.isEmpty()) {
            qsizetype take = rest.size();
            if (LabelWidth(line, rest, pixelSize, measure) > width) {
                take = FitWords(line, rest, width, pixelSize, measure);
                if (take == 0) {
                    if (!cutWords)
                        return false;
                    take = FitLetters(line, rest, width, pixelSize, measure);
                }
            }
            out.push_back({rest.left(take).trimmed().toString(), line.italic, i});
            rest = rest.mid(take);
            while (rest.startsWith(u' '))
                rest = rest.mid(1);
        }
    }
    // Empty lines after the last text take no place.
    while (!out.empty() && out.back().text.isEmpty())
        out.pop_back();
    return true;
}

} // namespace

OverlayLayout LayOutOverlay(const OverlayLines& lines, int playerWidth, int playerHeight, const OverlayMeasure& measure)
{
    OverlayLayout layout;
    const int width = std::max(1, playerWidth);
    // The room above the lowest label's bottom edge.
    const int room = std::max(0, playerHeight - 46);
    // Letter sizes are tried from the largest down. Only the smallest cuts words, and it is always
    // taken.
    for (int size = kOverlayPixelSize; size >= kOverlayMinPixelSize; --size) {
        const int height = (kOverlayLineHeight * size + kOverlayPixelSize / 2) / kOverlayPixelSize;
        const bool last = size == kOverlayMinPixelSize;
        std::vector<PaintedLine> out;
        if (!BreakLines(lines, width, size, last, measure, out))
            continue;
        // Up to three labels are accepted at any size. More labels than that must fit into room,
        // unless the size is the last one.
        if (!last && int(out.size()) > 3 && int(out.size()) * height > room)
            continue;
        layout.pixelSize = size;
        const int count = int(out.size());
        const std::array<int, 3> tops = OverlayLineTops(playerHeight);
        for (int k = 0; k < count; ++k) {
            PaintedLine& label = out[size_t(k)];
            const OverlayLine& line = lines[size_t(label.line)];
            // Up to three labels keep their places; more stack upwards from
            // the lowest place.
            label.top = count <= 3 && size == kOverlayPixelSize ? tops[size_t(k)] : tops[2] - (count - 1 - k) * height;
            label.height = height;
            label.width = LabelWidth(line, label.text, size, measure);
            // Centred by the width of its regular letters, never out of the
            // player on either side.
            const int regular = measure(label.text, false, size);
            // An italic label is pulled left just enough to end inside the player, but never left
            // of 0.
            label.left = std::min(OverlayLineLeft(width, regular), std::max(0, width - label.width));
        }
        layout.lines = std::move(out);
        break;
    }
    return layout;
}

} // namespace sarvo
