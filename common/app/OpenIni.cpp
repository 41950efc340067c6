#include "common/app/OpenIni.h"

#include "common/app/Zov.h"
#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtText.h"

#include <QDateTime>

#include <map>

namespace qb::maker {
namespace {

constexpr const char* StampSection = "Translations";

} // namespace

std::shared_ptr<OpenIni> OpenIni::Of(const std::string& fileName)
{
    static std::map<std::string, std::weak_ptr<OpenIni>> known;
    std::shared_ptr<OpenIni> ini = known[fileName].lock();
    if (!ini) {
        ini.reset(new OpenIni(fileName));
        known[fileName] = ini;
    }
    return ini;
}

OpenIni::OpenIni(std::string fileName) : file_(std::move(fileName)), content_(file_.Read()) {}

OpenIni::~OpenIni()
{
    if (changes_.empty())
        return;
    Guarded([this] {
        UpdateProfile(file_, [this](Profile& present) {
            for (const Change& change : changes_)
                change(present);
        });
    });
}

void OpenIni::Write(std::string section, std::string key, std::string value)
{
    Record([section = std::move(section), key = std::move(key), value = std::move(value)](Profile& profile) {
        profile.WriteString(section, key, value);
    });
}

void OpenIni::EraseSection(std::string section)
{
    Record([section = std::move(section)](Profile& profile) { profile.EraseSection(section); });
}

std::string OpenIni::Lang(std::string_view fallback) const
{
    return content_.ReadString(StampSection, "Lang", fallback);
}

void OpenIni::Stamp(const std::string& lang)
{
    Write(StampSection, "Lang", lang);
    Write(StampSection, "Date", FromQString(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")));
}

void OpenIni::Record(Change change)
{
    change(content_);
    changes_.push_back(std::move(change));
}

std::string EscapeLineBreaks(std::string_view text)
{
    return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\\n");
}

std::string RestoreLineBreaks(std::string_view value)
{
    return ReplaceAll(value, "\\n", "\r\n");
}

} // namespace qb::maker
