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
}

void FilmOverlay::setRow(int recNo)
{
    times_.ensureFresh();
    row_ = recNo;
    loadWindow(recNo);
    inGap_ = false;
}

void FilmOverlay::reloadWindow()
{
    times_.ensureFresh();
    if (row_ <= times_.rowCount())
        loadWindow(row_);
}

void FilmOverlay::loadWindow(int recNo)
{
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
    sink.showRow(recNo);
    if (setShown)
        shown_ = true;
}

void FilmOverlay::sync(bool hide, std::int64_t t, OverlaySink& sink)
{
    if (hide) {
        shown_ = false;
        sink.hideTexts();
    }
    seek(t);
    if (s_ <= t)
        showRow(row_, true, sink);
}

void FilmOverlay::step(std::int64_t t, OverlaySink& sink)
{
    times_.ensureFresh();
    if (windowVersion_ != times_.version())
        reloadWindow();
    if (row_ > times_.rowCount() || t > times_.lastRowEnd()) {
        inGap_ = false;
        shown_ = false;
        sink.hideTexts();
        return;
    }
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
    if (!shown_) {
        if (s_ <= t && t < e_)
            showRow(row_, true, sink);
        else
            sync(false, t, sink);
        return;
    }
    if (t <= e_) {
        if (s_ > t)
            sync(true, t, sink);
        return;
    }
    if (ns_ > t) {
        inGap_ = true;
        sink.hideTexts();
        shown_ = false;
    } else if (ne_ < t) {
        sync(true, t, sink);
    } else {
        advance();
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
    return line.startsWith(u"<i>") && line.size() >= 7 && line.indexOf(u"</i>") == line.size() - 4;
}

} // namespace

OverlayLines SplitOverlayText(QStringView text)
{
    OverlayLines lines;
    qsizetype from = 0;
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
            line->text = line->text.mid(3, line->text.size() - 7);
            line->italic = true;
            line->extraWidth = 10;
        }
    }
    return lines;
}

int OverlayLineLeft(int playerWidth, int textWidth)
{
    return std::max(0, (playerWidth - textWidth) / 2);
}

std::array<int, 3> OverlayLineTops(int playerHeight)
{
    return {playerHeight - 87, playerHeight - 74, playerHeight - 60};
}

} // namespace sarvo
