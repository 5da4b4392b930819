#include "shell/appstate.h"

namespace sarvo {

namespace {
AppState g_state;
}

AppState& App()
{
    return g_state;
}

void ResetAppState()
{
    g_state = AppState{};
}

} // namespace sarvo
