#include "platform/heap.h"

#include <malloc.h>

namespace sarvo {

void KeepFreedMemoryForReuse()
{
    // Every block comes from the heap, however large (a mapping of its own
    // would be faulted in anew each time), the heap grows by 64 MB more than
    // asked, and free memory at its top goes back to the system only beyond
    // 1 GB: a file of a million rows read twice, or a pass over its rows
    // made again, finds its memory already there.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

} // namespace sarvo
