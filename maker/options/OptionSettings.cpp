#include "maker/options/OptionSettings.h"

#include "common/app/Zov.h"
#include "platform/system/DataProtection.h"
#include "platform/system/Folder.h"
#include "platform/system/Text.h"

namespace qb::maker {
namespace {

constexpr std::string_view OptionSection = "Option";
constexpr std::string_view PathSection = "Path";
/// A backslash and a letter, since a value is one line.
constexpr std::string_view FilterEnd = "\\n";

std::string JoinFilters(const std::vector<std::string>& filters)
{
    std::string text;
    for (const std::string& filter : filters)
        text.append(filter).append(FilterEnd);
    return text;
}

std::vector<std::string> SplitFilters(std::string_view stored)
{
    const std::string text = ReplaceAll(stored, FilterEnd, "\n");
    const auto lines = SplitLines(text);
    return {lines.begin(), lines.end()};
}

/// Replaces each default by the stored value.
struct Reader {
    void operator()(std::string_view key, bool& value) const
    {
        value = IniReadBool(key, value, OptionSection);
    }
    void operator()(std::string_view key, int& value) const
    {
        value = IniReadInteger(key, value, OptionSection);
    }
    void operator()(std::string_view key, std::string& value, std::string_view section = OptionSection) const
    {
        value = IniReadString(key, value, section);
    }
};

struct Writer {
    void operator()(std::string_view key, bool value) const { IniWriteBool(key, value, OptionSection); }
    void operator()(std::string_view key, int value) const { IniWriteInteger(key, value, OptionSection); }
    void operator()(std::string_view key, const std::string& value,
                    std::string_view section = OptionSection) const
    {
        IniWriteString(key, value, section);
    }
};

/// The two filter lists as they are stored.
struct FilterTexts {
    std::string Include;
    std::string Exclude;
};

/// The switch of a flag; a flag without one does not compile.
consteval const Switch& SwitchOf(BookFlag flag)
{
    for (const Switch& option : Switches)
        if (option.Flag == flag)
            return option;
    throw "a flag without a switch";
}

/// The one list of keys, for reading and for writing, in the order in which the file lists them.
void ExchangeKeys(OptionSettings& settings, FilterTexts& filters, const auto& exchange)
{
    BookOptions& book = settings.Book;
    const auto exchangeSwitch = [&](const Switch& option) {
        bool on = book.Switches.Has(option.Flag);
        exchange(option.Key, on);
        book.Switches.Set(option.Flag, on);
    };
    exchange("IncludeFilters", filters.Include);
    exchange("ExcludeFilters", filters.Exclude);
    exchange("SearchSubFolder", book.SearchSubFolder);
    exchange("OutputType", book.OutputType);
    exchange("CompressLevel", book.CompressLevel);
    exchangeSwitch(SwitchOf(BookFlag::PasswordProtect));
    exchange("Password", book.Password);
    exchangeSwitch(SwitchOf(BookFlag::DisableSelect));
    exchangeSwitch(SwitchOf(BookFlag::DisableSave));
    exchangeSwitch(SwitchOf(BookFlag::DisableContent));
    exchangeSwitch(SwitchOf(BookFlag::DisableBookMark));
    exchangeSwitch(SwitchOf(BookFlag::DisableCopy));
    exchangeSwitch(SwitchOf(BookFlag::DisableFont));
    exchangeSwitch(SwitchOf(BookFlag::DisablePopWnd));
    exchangeSwitch(SwitchOf(BookFlag::DisablePopMenu));
    exchangeSwitch(SwitchOf(BookFlag::DisablePrint));
    exchangeSwitch(SwitchOf(BookFlag::DisablePrintPreview));
    exchangeSwitch(SwitchOf(BookFlag::DisablePageSetup));
    exchangeSwitch(SwitchOf(BookFlag::DisableSearch));
    exchangeSwitch(SwitchOf(BookFlag::ShowContent));
    exchangeSwitch(SwitchOf(BookFlag::AutoScroll));
    exchangeSwitch(SwitchOf(BookFlag::DisableDeCompile));
    exchangeSwitch(SwitchOf(BookFlag::DisableQuery));
    exchange("IconName", settings.Icon.Name, PathSection);
    exchange("BrandName", settings.Brand.Name, PathSection);
    exchange("FixWindow", book.FixWindow);
    exchange("WndStyle", book.WndStyle);
    exchange("URL", book.URL);
    exchange("WndWidth", book.WndWidth);
    exchange("WndHeight", book.WndHeight);
    exchangeSwitch(SwitchOf(BookFlag::ShowMenu));
    exchangeSwitch(SwitchOf(BookFlag::ShowToolBar));
    exchangeSwitch(SwitchOf(BookFlag::ShowStatus));
    exchange("BrandPath", settings.Brand.Path, PathSection);
    exchange("IconPath", settings.Icon.Path, PathSection);
}

/// Left switched on, the protection would go on with a password that is not the author's.
void DropPassword(BookOptions& book)
{
    book.Password.clear();
    book.Switches.Set(BookFlag::PasswordProtect, false);
}

void UnprotectPassword(OptionSettings& settings)
{
    if (!IsProtectedData(settings.Book.Password))
        return;
    if (auto password = UnprotectData(settings.Book.Password)) {
        settings.Book.Password = std::move(*password);
    } else {
        DropPassword(settings.Book);
        settings.PasswordLost = true;
    }
}

} // namespace

OptionSettings LoadOptionSettings()
{
    const BookOptions defaults;
    OptionSettings settings{.Icon = {CurrentFolder()}, .Brand = {CurrentFolder()}};
    FilterTexts filters{.Exclude = JoinFilters(defaults.ExcludeFilters)};
    ExchangeKeys(settings, filters, Reader{});

    BookOptions& book = settings.Book;
    if (!filters.Include.empty())
        book.IncludeFilters = SplitFilters(filters.Include);
    book.ExcludeFilters = SplitFilters(ReplaceAll(filters.Exclude, "\\N", FilterEnd));
    if (book.CompressLevel < 0 || book.CompressLevel >= CompressLevelCount)
        book.CompressLevel = defaults.CompressLevel;
    if (book.WndStyle != TWindowInfo::Standard && book.WndStyle != TWindowInfo::Maximized)
        book.WndStyle = TWindowInfo::GivenSize;
    UnprotectPassword(settings);
    return settings;
}

void SaveOptionSettings(OptionSettings settings)
{
    BookOptions& book = settings.Book;
    std::exception_ptr failure;
    try {
        // No password is no secret, and so cannot get lost with the key.
        if (!book.Password.empty())
            book.Password = ProtectData(book.Password);
    } catch (const FileError&) {
        DropPassword(book);
        failure = std::current_exception();
    }

    FilterTexts filters{JoinFilters(book.IncludeFilters), JoinFilters(book.ExcludeFilters)};
    IniWriteTogether([&] { ExchangeKeys(settings, filters, Writer{}); });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace qb::maker
