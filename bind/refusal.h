#pragma once

#include <stdexcept>

namespace binder {

// Why no program was written, in words for the user.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace binder
