#pragma once

#include "editor/timingswitch.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace sarvo {

// The FPS conversion: every start and end of the subtitle rescaled from one
// frame rate to another. Frame numbers and milliseconds above 0 become
// value / from x to, cut to whole frames or milliseconds; 0 and empty values
// stay as they are.

/// The rates the target box offers for a source rate: every item but the
/// source's text, in the items' order.
QStringList TargetRates(const QStringList& items, QStringView source);

/// The two rates read from their boxes, or the message refusing them: an
/// empty, malformed or zero rate is refused before anything changes.
struct FpsPair {
    Fps from;
    Fps to;
};
struct FpsRatesCheck {
    std::optional<FpsPair> rates;
    Message message; ///< when rates is empty
};
FpsRatesCheck CheckFpsRates(QStringView from, QStringView to);

/// One value rescaled: a frame number or a time text; empty stays empty, 0
/// stays as written. nullopt when the value cannot be read in its notation
/// or its result is more than a row holds.
std::optional<QString> ConvertFpsValue(QStringView value, TimeMode mode, const FpsPair& rates);

/// Rescales every stored row (also those the filter hides). Every value is
/// read and rescaled first: one that cannot be read, or a row whose new
/// values a row cannot hold (CheckRowValues), gives BadRow with the message
/// naming the row, and changes nothing.
/// Each changed row is one change-log entry; the first row becomes current.
TimingOutcome ConvertFps(SubtitleRows& rows, TimeMode mode, const FpsPair& rates, ProgressSink* progress = nullptr);

/// The message after a conversion: "FPS módosítás", "Az átváltás megtörtént!".
Message FpsConvertedMessage();

} // namespace sarvo
