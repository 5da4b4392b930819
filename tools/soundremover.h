#pragma once

#include "shell/changelist.h"
#include "subtitle/subtitlerow.h"
#include "tools/logged.h"

#include <QString>

namespace sarvo {

/// What the "N" pass found besides its changes.
struct SoundRemoval {
    int criticalCount = 0; ///< labels listed as critical ("kri")
    bool dashHint = false; ///< a remark at the end left a dangling "|-" behind
};

/// The credit lines of transcript makers and the web address whose rows go.
extern const QStringList kCreditLines;

/// One visit of the "N" pass over a row text: credit lines, speaker labels
/// before a colon, remarks in parentheses and square brackets, and empty
/// italics. Deletes the row through the run where a rule says so.
void RemoveSoundImitationText(QString& text, CleanupRun& run, SoundRemoval& found);

/// The "N" command over the rows the table shows; every changed row is
/// visited again. Returns the change count.
int RemoveSoundImitations(SubtitleRows& rows, ChangeList& list, SoundRemoval& found);

/// The summary message of the pass.
QString SoundRemovalSummary(int count, const SoundRemoval& found);

} // namespace sarvo
