#pragma once

#include <QSettings>

namespace orbit_kernel {

/// The user's settings, for changing them. When it goes, Qt has saved the file, which it syncs itself, and the folder
/// is synced after, so that the new file and not only its bytes last through a power cut. Failures are Qt's, and left
/// to it as they are for any settings.
class DurableSettings : public QSettings {
public:
    ~DurableSettings() override;
};

}  // namespace orbit_kernel
