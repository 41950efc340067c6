// Writing a finished package under its name, bare or behind the viewer. A book that lies there already is
// replaced only once the new one is complete; every failure is a FileError and leaves it as it was.
#pragma once

#include "platform/system/Bytes.h"

#include <string>

namespace qb::maker {

/// The offset of the first 32 x 32 icon image of 256 colours, or -1.
std::ptrdiff_t FindIconImage(ByteSpan program);

/// The viewer program with which every executable book starts.
class ViewerStub {
public:
    explicit ViewerStub(ByteSpan program);

    std::uint32_t Size() const { return static_cast<std::uint32_t>(program_.size()); }
    /// The program with the image of a one-image icon file in place of its own, when it has one.
    Bytes WithIcon(ByteSpan iconFile) const;

private:
    Bytes program_;
    std::ptrdiff_t iconOffset_;
};

void SavePackage(const std::string& packageFile, const std::string& target);
void SaveExecutable(ByteSpan viewer, const std::string& packageFile, const std::string& target);

} // namespace qb::maker
