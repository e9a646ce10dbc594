#pragma once

#include <QString>

namespace orbit_kernel {

/// Opens `folder` in the desktop's file manager. Where none can be started, the user is told the folder's path, so
/// that it can be opened by hand.
void showFolder(const QString& folder);

}  // namespace orbit_kernel
