// The trailer that ends every book, and from which all its other pieces are found.
#pragma once

#include "common/package/Flags.h"
#include "common/package/MD5.h"
#include "platform/system/DateTime.h"

#include <optional>

namespace qb {

inline constexpr std::string_view PackageSignature = "ZOV2RUK";
inline constexpr std::uint8_t PackageVersion = 15;

/// How the viewer's window appears.
struct TWindowInfo {
    enum Style : std::uint8_t { Standard = 0, Maximized = 1, GivenSize = 2 };

    std::uint8_t WndStyle = Standard;
    std::uint8_t FixWindow = 0;
    std::uint16_t WndWidth = 0;
    std::uint16_t WndHeight = 0;
};

/// On disk `Signature` comes first and `HeaderCrc` before PackageSize; Encode and Decode see to both.
struct TLZHeader {
    static constexpr std::size_t Size = 98;

    std::uint8_t Version = PackageVersion;
    std::uint32_t FileCount = 0;
    std::uint32_t TableSize = 0; // of the directory block as stored
    std::uint32_t SfxSize = 0;
    std::uint32_t ExtraSize = 0;
    std::uint32_t HomePageIndex = 0;
    BookFlags Flags;
    TWindowInfo Window;
    MD5Digest PasswordDigest{};
    std::uint32_t TableCrc = 0; // after compression, before scrambling
    std::uint32_t OriginalSize = 0;
    TDateTime CreateTime = 0;
    std::uint32_t PackageSize = 0; // data blocks, directory block and trailer

    Bytes Encode() const;
    /// Nothing unless size, signature and checksum are right. The version is not tested.
    static std::optional<TLZHeader> Decode(ByteSpan trailer);
};

} // namespace qb
