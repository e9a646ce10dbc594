// The plug-in's tests start as the host's do.
#include "tests/host/main.cpp"
