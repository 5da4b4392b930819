#pragma once

// The scans over every character of a large file use SSE2 where the
// processor is sure to have it (every x86-64); elsewhere they fall back to
// their plain loops, which give the same results.

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define SARVO_SSE2 1
#endif
