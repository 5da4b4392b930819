#pragma once

// The walk over every stored row lives with the row table, for the readers
// and the tools as well.
#include "platform/rowtablewalk.h"
