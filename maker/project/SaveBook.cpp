#include "maker/project/SaveBook.h"

#include "common/text/Search.h"
#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"
#include "platform/system/File.h"

namespace qb::maker {
namespace {

constexpr std::size_t IconDirectorySize = 22; // with its one entry
constexpr std::size_t IconImageSize = 2216;

void Save(ByteSpan head, const std::string& packageFile, const std::string& target, FileKind kind)
{
    const FileReader package(packageFile);
    FileReplacement book(target, kind);
    book.Write(head);
    book.Write(package);
    book.Commit();
}

} // namespace

std::ptrdiff_t FindIconImage(ByteSpan program)
{
    Bytes header;
    ByteWriter out(header);
    out.U32(40);   // the header's size
    out.U32(32);   // width
    out.U32(64);   // height of picture and mask
    out.U16(1);    // planes
    out.U16(8);    // bits per pixel
    out.U32(0);    // no compression
    out.U32(1152); // size of picture and mask
    return SearchBuffer(AsText(program), AsText(header), false);
}

ViewerStub::ViewerStub(ByteSpan program) : program_(ToBytes(program)), iconOffset_(FindIconImage(program)) {}

Bytes ViewerStub::WithIcon(ByteSpan iconFile) const
{
    Bytes program = program_;
    if (iconOffset_ >= 0 && program.size() - iconOffset_ >= IconImageSize) {
        ByteReader icon(iconFile);
        icon.Skip(IconDirectorySize);
        std::ranges::copy(icon.Take(IconImageSize), program.begin() + iconOffset_);
    }
    return program;
}

void SavePackage(const std::string& packageFile, const std::string& target)
{
    Save({}, packageFile, target, FileKind::Data);
}

void SaveExecutable(ByteSpan viewer, const std::string& packageFile, const std::string& target)
{
    Save(viewer, packageFile, target, FileKind::Program);
}

} // namespace qb::maker
