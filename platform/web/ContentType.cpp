#include "platform/web/ContentType.h"

#include "platform/system/Encoding.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <QMimeDatabase>

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view Html = "text/html";

// What pages are usually made of. These spare the start-up the system's database, and do not depend on it.
constexpr std::pair<std::string_view, std::string_view> KnownTypes[] = {
    {".htm", Html},
    {".html", Html},
    {".shtml", Html},
    {".asp", Html},
    {".aspx", Html},
    {".php", Html},
    {".css", "text/css"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".json", "application/json"},
    {".txt", "text/plain"},
    {".xml", "text/xml"},
    {".xsl", "text/xsl"},
    {".xhtml", "application/xhtml+xml"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".gif", "image/gif"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".bmp", "image/bmp"},
    {".ico", "image/x-icon"},
    {".webp", "image/webp"},
    {".ttf", "font/ttf"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
};

std::string TypeFromDatabase(const std::string& fileName, std::string_view content)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(
        QString::fromStdString(fileName), QByteArray::fromRawData(content.data(), std::ssize(content)));
    // The engine would offer source code and the like for download instead of showing it.
    const std::string name = type.name().toStdString();
    return name != Html && type.inherits("text/plain") ? "text/plain" : name;
}

std::string BareTypeOf(std::string_view name, std::string_view content)
{
    const std::string fileName = FileNameOf(WithForwardSlashes(name));
    // A page may stand in for a missing file of any kind.
    if (fileName.empty() || content.starts_with("<html>"))
        return std::string(Html);

    const std::string extension = LowerAscii(ExtensionOf(fileName));
    for (const auto& [known, type] : KnownTypes) {
        if (extension == known)
            return std::string(type);
    }
    return TypeFromDatabase(fileName, content);
}

/// Whether `tag` names an encoding after "charset=". One that the engine does not know declares nothing.
bool NamesKnownCharset(std::string_view tag)
{
    constexpr std::string_view Blanks = " \t\n\f\r";
    for (std::size_t at = tag.find("charset"); at != std::string_view::npos;
         at = tag.find("charset", at + 1)) {
        std::string_view value = tag.substr(at + 7);
        value.remove_prefix(std::min(value.size(), value.find_first_not_of(Blanks)));
        if (!value.starts_with('='))
            continue;
        value.remove_prefix(1);
        value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t\n\f\r\"'")));
        if (TextDecoder::ForLabel(value.substr(0, value.find_first_of(" \t\n\f\r\"';/"))))
            return true;
    }
    return false;
}

bool HasMetaCharset(std::string_view page)
{
    for (std::string_view rest = page; !rest.empty();) {
        TakeUntil(rest, "<");
        if (LowerAscii(rest.substr(0, 4)) != "meta")
            continue;
        const std::string tag = LowerAscii(TakeUntil(rest, ">"));
        if (tag.find("name=") == std::string::npos && NamesKnownCharset(tag))
            return true;
    }
    return false;
}

bool DeclaresCharset(std::string_view type, std::string_view text)
{
    if (text.starts_with("<?xml") && text.substr(0, text.find('>')).find("encoding") != std::string::npos)
        return true;
    return type == Html ? HasMetaCharset(text) : text.starts_with("@charset");
}

} // namespace

std::string ContentTypeOf(std::string_view name, ByteSpan content)
{
    const std::string_view text = AsText(content);
    std::string type = BareTypeOf(name, text);
    if (type.starts_with("text/") && !DeclaresCharset(type, text) && IsValidUtf8(text))
        type += ";charset=utf-8";
    return type;
}

} // namespace qb
