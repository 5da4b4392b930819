#pragma once

namespace sarvo {

/// Sets the heap up for tables of hundreds of thousands of rows: memory
/// freed by one pass over the table (its old values, its work arrays) stays
/// in the process for the next one instead of going back to the system and
/// being faulted in again page by page, which on some machines costs more
/// than the pass itself. Called once, first thing in main().
void KeepFreedMemoryForReuse();

} // namespace sarvo
