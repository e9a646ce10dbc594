#pragma once

#include "host/printers/catalogue.h"
#include "sdk/request/slice_settings.h"

class QImage;

namespace orbit_kernel {

/// All that the slicer asks of a printer and its chosen profile, with every keyed value of both file versions.
/// `preview` is square, and is scaled to each size that the files hold.
qel::SliceSettings sliceSettingsFor(const PrinterSetup& setup, const QImage& preview);

/// The slicer's name for the printer's file format.
std::string sliceFormatOf(const PrinterModel& printer);

}  // namespace orbit_kernel
