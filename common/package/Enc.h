// Scrambling with a repeating key. It keeps the directory from casual eyes; it is not encryption.
#pragma once

#include "platform/system/Bytes.h"

#include <string>

namespace qb {

class TEncClass {
public:
    explicit TEncClass(std::string key) : key_(std::move(key)) {}

    /// In place, and its own inverse. An empty key changes nothing.
    void EncodeBuffer(std::span<std::uint8_t> buffer) const;
    void EncodeStream(Bytes& stream) const { EncodeBuffer(stream); }

private:
    std::string key_;
};

} // namespace qb
