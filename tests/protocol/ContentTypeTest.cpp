#include "platform/web/ContentType.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ContentType, ComesFromNameAndContent)
{
    const struct {
        const char* Name;
        std::string_view Content;
        const char* Type;
    } cases[] = {
        {"/a.HTM", "é", "text/html;charset=utf-8"},
        {"/a.htm", "\xE9", "text/html"},
        {"/a.htm", "<META http-equiv=Content-Type content='text/html; CHARSET=gb2312'>", "text/html"},
        {"/a.htm", "<meta name=keywords content=charset><p>charset=big5", "text/html;charset=utf-8"},
        {"/a.htm", "<meta charset = \"Shift_JIS\">", "text/html"},
        // A label that the engine does not know declares nothing.
        {"/a.htm", "<meta charset=iso-8859-16>é", "text/html;charset=utf-8"},
        {"/a.css", "@charset \"big5\";", "text/css"},
        {"/a.css", "p {}", "text/css;charset=utf-8"},
        {"/a.xml", "<?xml version='1.0' encoding='big5'?><a/>", "text/xml"},
        {"/a.png", "<html>Sorry</html>", "text/html;charset=utf-8"},
        {"/v1.0/", "home", "text/html;charset=utf-8"},
        {"/tool.py", "print(1)", "text/plain;charset=utf-8"},
        {"/picture", "GIF89a\x01\x01", "image/gif"},
    };
    for (const auto& [name, content, type] : cases)
        EXPECT_EQ(ContentTypeOf(name, AsBytes(content)), type) << name << ": " << content;
}

} // namespace
} // namespace qb
