#pragma once

#include "subtitle/writer.h"

namespace sarvo {

// The questions a save of rows asks before it writes, in the program's box.
// Every save of text a user can edit asks them: the editor's main and second
// subtitle, the translation window's sides, the CD halves and the join.

/// Characters the code page lacks would be written as substitutes: only
/// "Igen" lets the file be written so, naming the rows that hold them.
bool ConfirmSubstitutes(const UnencodableRows& rows);

/// Rows without a start or an end would be left out of the file: only
/// "Igen" lets it be written without them.
bool ConfirmLeavingRowsOut(const RowsLeftOut& rows);

} // namespace sarvo
