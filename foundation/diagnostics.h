#pragma once

#include <string_view>

/// Writes the geometry library's diagnostic line to standard output, whole even when several threads report.
/// The function and the line are the caller's.
void reportError(std::string_view text, const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

/// Writes `text` and a newline to standard output in one piece, and flushes.
void printLine(std::string_view text);
