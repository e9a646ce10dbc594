// A stand-in printer, for trying the application without hardware.
//
//     example_printer [--port N] --dir SAVE_DIR [--password P]
//
// Every upload deletes the old print files in SAVE_DIR.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "examples/stand_in/stand_in_printer.h"

namespace {

/// By trying, since permissions do not tell it for a read-only file system or for root.
bool canWriteIn(const QString& folder) {
    QTemporaryFile probe(folder + "/XXXXXX.probe");
    return probe.open();
}

int fail(const QString& reason) {
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.addOptions(
        {{"port", "", "N", QString::number(kDefaultPrinterPort)}, {"dir", "", "SAVE_DIR"}, {"password", "", "P"}});
    if (!arguments.parse(QCoreApplication::arguments()) || !arguments.isSet("dir") ||
        !arguments.positionalArguments().isEmpty()) {
        return fail("Usage: example_printer [--port N] --dir SAVE_DIR [--password P]");
    }

    const StandInPrinter::Options options{.port = arguments.value("port").toUShort(),
                                          .saveDir = arguments.value("dir"),
                                          .password = arguments.value("password")};
    if (options.port == 0) return fail("The port must be a number from 1 to 65535");
    if (!QFileInfo(options.saveDir).isDir()) return fail("There is no folder " + options.saveDir);
    if (!canWriteIn(options.saveDir)) return fail("Cannot write in the folder " + options.saveDir);

    StandInPrinter printer(options);
    if (printer.port() == 0) return fail(QString("Cannot use port %1").arg(options.port));
    if (!printer.answerDiscovery()) return fail("Cannot use the UDP port for discovery");

    std::puts("listening");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
