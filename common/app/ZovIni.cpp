#include "common/app/ZovIni.h"

#include "platform/system/File.h"

namespace qb::maker {

void TZovIni::WriteNext(const std::string& section, const std::string& keyPrefix, const std::string& text)
{
    Opened().Write(section, keyPrefix + std::to_string(counter_++),
                   values_ == Values::Texts ? EscapeLineBreaks(text) : text);
}

std::string TZovIni::ReadIndexed(const std::string& section, const std::string& keyPrefix, int index)
{
    if (!FileExists(FileName))
        return {};
    const std::string value = Opened().Content().ReadString(section, keyPrefix + std::to_string(index));
    return values_ == Values::Texts ? RestoreLineBreaks(value) : value;
}

void TZovIni::EraseSection(const std::string& section)
{
    if (ini_)
        ini_->EraseSection(section);
}

void TZovIni::Close()
{
    counter_ = 0;
    if (const std::shared_ptr<OpenIni> ini = std::move(ini_))
        ini->Stamp(lang_);
}

OpenIni& TZovIni::Opened()
{
    if (!ini_) {
        ini_ = OpenIni::Of(FileName);
        lang_ = ini_->Lang("English");
    }
    return *ini_;
}

std::string ReadIniValue(const std::string& fileName, std::string_view section, std::string_view key)
{
    return ProfileFile(fileName).Read().ReadString(section, key);
}

} // namespace qb::maker
