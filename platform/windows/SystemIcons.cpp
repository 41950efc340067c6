#include "platform/windows/SystemIcons.h"

#include "platform/system/Path.h"
#include "platform/system/Text.h"
#include "platform/windows/qt/BuiltInIcons.h"
#include "platform/windows/qt/QtImages.h"

#include <QCoreApplication>

#include <array>

namespace qb {
namespace {

struct FileType {
    const char* ThemeName;
    IconMotif Motif;
    std::string_view Extensions; // each followed by a blank
};

/// A type's place here is its index.
constexpr FileType FileTypes[] = {
    {"unknown", IconMotif::Blank, ""},
    {"text-x-generic", IconMotif::Text, ".txt .text .log .md .rst .ini .lng .csv .rtf .doc .docx .odt "},
    {"application-x-executable", IconMotif::Program, ".exe .com .bat .sh .dll .so .jar .class "},
    {"package-x-generic", IconMotif::Archive, ".zip .gz .tgz .bz2 .xz .7z .rar .tar .cab "},
    {"folder-open", IconMotif::OpenFolder, ""},
    {"font-x-generic", IconMotif::Typeface, ".ttf .otf .woff .woff2 .eot "},
    {"audio-x-generic", IconMotif::Sound, ".mp3 .wav .ogg .oga .flac .mid .midi .wma .m4a .au "},
    {"video-x-generic", IconMotif::Movie, ".swf .flv .mp4 .webm .ogv .avi .mpg .mpeg .mov .wmv "},
    {"application-pdf", IconMotif::Print, ".pdf .ps "},
    {"application-epub+zip", IconMotif::Book, ".qbk .chm .epub "},
    {"image-x-generic", IconMotif::Picture, ".gif .jpg .jpeg .jpe .png .bmp .ico .svg .webp .tif .tiff "},
    {"text-x-script", IconMotif::Script, ".js .mjs .vbs .py .json .xml .xsl "},
    {"text-css", IconMotif::StyleSheet, ".css "},
    {"text-html", IconMotif::WebPage, ".htm .html .shtml .xhtml .asp .aspx .php .mht "},
};
constexpr int TypeCount = std::size(FileTypes);
static_assert(FileTypes[OpenFolderIconIndex].Motif == IconMotif::OpenFolder);

std::array<QIcon, TypeCount> Icons;

} // namespace

int ShellIconIndex(std::string_view fileName)
{
    const std::string extension = LowerAscii(ExtensionOf(WithForwardSlashes(fileName)));
    if (extension.empty())
        return 0;
    const std::string listed = extension + ' ';
    for (int index = 0; index < TypeCount; ++index) {
        if (FileTypes[index].Extensions.find(listed) != std::string_view::npos)
            return index;
    }
    return 0;
}

QIcon SystemIcon(int index)
{
    if (index < 0 || index >= TypeCount)
        return {};
    if (Icons[index].isNull()) {
        const QIcon themed = QIcon::fromTheme(FileTypes[index].ThemeName);
        Icons[index] = themed.isNull() ? BuiltInIcon(FileTypes[index].Motif) : themed;
        // No picture may outlive the application.
        qAddPostRoutine([] { Icons = {}; });
    }
    return Icons[index];
}

} // namespace qb
