// Where `bind` has put the document in the running program.
#pragma once

#include "platform/bytes.h"

namespace image {

constexpr size_t headerSize = 39;

const uint8_t* header();
const uint8_t* recordArea();

} // namespace image
