#include "support/job/settings/support_run_turn.h"

std::atomic<bool> SupportRunTurn::taken = false;
