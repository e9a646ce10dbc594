#pragma once

#include "host/supports/common_setting.h"

namespace orbit_kernel {

/// The key=value lines of a support profile.
using SupportProfile = CommonSetting::Values;

/// A profile is known by the value of this key.
inline constexpr char kSupportProfileName[] = "displaySupportName";

/// Throws `UserError` when a line that is not blank lacks "=", or when the profile has no name. Values are trimmed.
SupportProfile readSupportProfile(const QString& path);
/// What `readSupportProfile` reads back as `profile`.
QByteArray supportProfileText(const SupportProfile& profile);

}  // namespace orbit_kernel
