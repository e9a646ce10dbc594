// The plug-in's tests start as the host's do.
#include "tests/host/main.cpp"  // NOLINT(bugprone-suspicious-include): one main for both, kept in one place
