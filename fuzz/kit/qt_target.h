#pragma once

#include <QtGlobal>

// What the fuzz targets that go through Qt share; include it in the target's one source.

// Qt 5.15's JSON parser loses the earlier value of a key that an object repeats when that value is an array or an
// object: QJsonDocument::fromJson(R"({"a":{},"a":{}})") leaks. Every reader of JSON through Qt meets it, so it is not
// ours to mend. Qt is built without frame pointers, and only the slow unwinder finds the parser in the stack, and in
// a deeply nested document only a long stack reaches it; one nested beyond about 120 levels still escapes.
// The sanitizer runtime looks these two up by name.
// NOLINTNEXTLINE(bugprone-reserved-identifier): a name the runtime fixes
extern "C" const char* __lsan_default_suppressions() { return "leak:QJsonDocument::fromJson\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier): a name the runtime fixes
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0:malloc_context_size=255"; }

namespace fuzz {

/// Drops Qt's log lines, which a reader writes for every bad input.
inline void silenceQt() {
    static const auto earlier = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)earlier;
}

}  // namespace fuzz
