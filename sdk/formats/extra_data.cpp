#include "sdk/formats/extra_data.h"

#include "sdk/formats/format_manager.h"

namespace qel {

ExtraData::ExtraData() { formatManager = FormatManager::Create(this); }

}  // namespace qel
