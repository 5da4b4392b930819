#pragma once

#include "shell/changelist.h"
#include "subtitle/subtitlerow.h"
#include "tools/logged.h"

#include <QString>

namespace sarvo {

/// The number of repairs of the all-in-one clean-up, in their order.
inline constexpr int kAllInOneRules = 57;

/// One visit of the all-in-one clean-up ("Ö") over a row text: every repair
/// in its order, each on the first occurrence of its pattern in the text as
/// the earlier ones left it. A colour or script span that was the whole
/// text deletes the row through the run.
void AllInOneText(QString& text, CleanupRun& run);

/// The "Ö" command over the rows the table shows; a changed row is visited
/// again until a visit leaves it as it was. Returns the change count.
int AllInOneRows(SubtitleRows& rows, ChangeList& list);

} // namespace sarvo
