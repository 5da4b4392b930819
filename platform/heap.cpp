#include "platform/heap.h"

#include <malloc.h>

namespace sarvo {

void KeepFreedMemoryForReuse()
{
    // Free memory at the heap's top goes back to the system only beyond
    // 256 MB; the heap grows by 64 MB more than asked, and blocks up to the
    // largest threshold the allocator takes (32 MB) come from the heap, so
    // a large work array freed and taken again is not mapped anew.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace sarvo
