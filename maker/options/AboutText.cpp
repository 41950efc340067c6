#include "maker/options/AboutText.h"

#include "common/text/Consts.h"
#include "platform/system/Text.h"

namespace qb::maker {

std::string DesignedAboutMemo()
{
    return std::string(ViewerTitle) + "\n"
                                      "This book was made with Quillbinder.\n"
                                      "Its contents belong to their authors.\n"
                                      "Questions and comments are welcome:\n"
                                      "info@quillbinder.example";
}

std::string ComposeAboutText(std::string_view memo)
{
    constexpr std::string_view LineBreak = "\r\n";
    constexpr std::size_t InformationLines = 3;

    const auto lines = SplitLines(memo);
    if (lines.empty())
        return {};

    std::string text(lines.front());
    text.append(LineBreak).append(lines.back());
    for (std::size_t i = 1; i <= InformationLines; ++i)
        text.append(LineBreak).append(i + 1 < lines.size() ? lines[i] : "");
    return text;
}

} // namespace qb::maker
