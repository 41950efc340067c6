#include "maker/options/BrandFile.h"

#include "platform/system/File.h"
#include "platform/system/Resources.h"
#include "platform/system/Text.h"

namespace qb::maker {

Bytes LoadResourceBrand(int resource)
{
    return ToBytes(ResourceData(ResourceType::RcData, resource));
}

std::optional<Bytes> LoadBrandFile(const std::string& fileName)
{
    if (!FileExists(fileName))
        return std::nullopt;
    return ReadFile(fileName);
}

bool IsGifStream(ByteSpan stream)
{
    return LowerAscii(AsText(stream).substr(0, 3)) == "gif";
}

} // namespace qb::maker
