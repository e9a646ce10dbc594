#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "sdk/formats/serializer_base.h"

namespace fuzz {

/// How many bytes an item holds whose record says `size`; the codecs count some items in elements.
using ItemBytes = std::function<std::uint64_t(const SerializerBase::DataInfo&)>;

/// Writes the input as a slice file and has `codec` read it, as a receiver does: every byte of every pushed item is
/// read, and the buffers that change hands are released as the arrays they were made as. The input's last four bytes
/// are replaced by the checksum that its kind of file asks for, so that damaged contents get past it.
/// Answers the codec's result.
int readSliceFile(SerializerBase& codec, std::span<const std::uint8_t> bytes, const ItemBytes& itemBytes);

}  // namespace fuzz
