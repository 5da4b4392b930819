#pragma once

#include "subtitle/values.h"

#include <QStringList>

namespace sarvo {

/// The problems list: each entry is shown as an empty line followed by its
/// lines.
class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    virtual void clearProblems() = 0;
    virtual void addProblem(const QStringList& lines) = 0;
};

/// The progress gauge of long operations, in percent.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void showProgress() = 0;
    virtual void setProgress(int percent) = 0;
    virtual void hideProgress() = 0;
};

/// The editor's notation box: a reader that recognises a notation sets it
/// here, which also adapts the value edits to it.
class NotationSink {
public:
    virtual ~NotationSink() = default;
    virtual void setNotation(TimeMode mode) = 0;
};

/// Gauge steps of a loop over count items: the whole part of count / 100.
/// Below 100 items the gauge is not moved.
inline int ProgressStep(long long count)
{
    return int(count / 100);
}

} // namespace sarvo
