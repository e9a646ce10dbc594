#pragma once

#include "support/job/settings/support_settings.h"

namespace sp_api {

/// The values that hold wherever a settings file is silent.
qel::VersionPro::SupportSettings startingSettings();

}  // namespace sp_api
