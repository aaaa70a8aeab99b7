// From a UTF-8 text to the records of a bound document.
#pragma once

#include "viewer/document.h"

#include <string>
#include <string_view>

namespace binder {

struct Document {
    viewer::DocumentHeader header;
    std::string records;
};

// Makes one record of each line, in at most `room` bytes. `path` is only for the refusals.
Document encodeText(std::string_view text, const std::string& path, viewer::DocumentHeader header,
                    size_t room);

} // namespace binder
