// A language or settings file while its texts are being read and written.
#pragma once

#include "platform/system/Profile.h"

#include <memory>

namespace qb::maker {

/// All who open a file share one object. It reads the file once, and when the last of them lets go it merges
/// their changes into the file in one step, through UpdateProfile.
class OpenIni {
public:
    static std::shared_ptr<OpenIni> Of(const std::string& fileName);

    OpenIni(const OpenIni&) = delete;
    OpenIni& operator=(const OpenIni&) = delete;
    ~OpenIni();

    /// With the changes so far.
    const Profile& Content() const { return content_; }
    void Write(std::string section, std::string key, std::string value);
    void EraseSection(std::string section);

    /// The language's display name.
    std::string Lang(std::string_view fallback) const;
    /// Writes the display name and the time of this use.
    void Stamp(const std::string& lang);

private:
    using Change = std::function<void(Profile&)>;

    explicit OpenIni(std::string fileName);
    void Record(Change change);

    ProfileFile file_;
    Profile content_;
    std::vector<Change> changes_;
};

/// A text as a value of one line, with a backslash and an "n" for each line break.
std::string EscapeLineBreaks(std::string_view text);
/// The way back; the line breaks are CR LF.
std::string RestoreLineBreaks(std::string_view value);

} // namespace qb::maker
