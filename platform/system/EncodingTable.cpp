#include "platform/system/EncodingTable.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qb {
namespace {

using enum Reading;

/// Browsers' own table of encodings and labels. Where the system has several converters of an encoding, the
/// one named reads each byte and pair of bytes as the engine does, which is not always as the table's
/// indexes say: the engine reads EUC-KR without the extension of Windows, Big5 without that of Hong Kong,
/// KOI8-U without KOI8-RU's letters, and GBK without GB18030's sequences of four bytes. Nor does it know
/// ISO-8859-16 or the label koi8-ru, and it reads a page that declares them as one that declares nothing.
constexpr EncodingEntry Encodings[] = {
    {"UTF-8", Utf8, "UTF-8", true,
     "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8"},
    {"IBM866", Converter, "ibm-866_P100-1995", true, "866 cp866 csibm866 ibm866"},
    {"ISO-8859-2", Converter, "ibm-912_P100-1995", true,
     "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2"},
    {"ISO-8859-3", Converter, "ibm-913_P100-2000", true,
     "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3"},
    {"ISO-8859-4", Converter, "ibm-914_P100-1995", true,
     "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4"},
    {"ISO-8859-5", Converter, "ibm-915_P100-1995", true,
     "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988"},
    {"ISO-8859-6", Converter, "ibm-1089_P100-1995", true,
     "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
     "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987"},
    {"ISO-8859-7", Converter, "ibm-9005_X110-2007", true,
     "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 iso_8859-7 "
     "iso_8859-7:1987 sun_eu_greek"},
    {"ISO-8859-8", Converter, "ibm-5012_P100-1999", true,
     "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 iso_8859-8 "
     "iso_8859-8:1988 visual"},
    // The same characters as ISO-8859-8, in their logical order rather than as shown.
    {"ISO-8859-8-I", Converter, "ibm-5012_P100-1999", true, "csiso88598i iso-8859-8-i logical"},
    {"ISO-8859-10", Converter, "iso-8859_10-1998", true,
     "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
    {"ISO-8859-13", Converter, "ibm-921_P100-1995", true, "iso-8859-13 iso8859-13 iso885913"},
    {"ISO-8859-14", Converter, "iso-8859_14-1998", true, "iso-8859-14 iso8859-14 iso885914"},
    {"ISO-8859-15", Converter, "ibm-923_P100-1998", true,
     "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
    {"KOI8-R", Converter, "ibm-878_P100-1996", true, "cskoi8r koi koi8 koi8-r koi8_r"},
    {"KOI8-U", Converter, "ibm-1168_P100-2002", true, "koi8-u"},
    {"macintosh", Converter, "macos-0_2-10.2", true, "csmacintosh mac macintosh x-mac-roman"},
    {"windows-874", Converter, "windows-874-2000", true,
     "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
    {"windows-1250", Converter, "ibm-5346_P100-1998", true, "cp1250 windows-1250 x-cp1250"},
    {"windows-1251", Converter, "ibm-5347_P100-1998", true, "cp1251 windows-1251 x-cp1251"},
    {"windows-1252", Converter, "ibm-5348_P100-1997", true,
     "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 "
     "iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252"},
    {"windows-1253", Converter, "ibm-5349_P100-1998", true, "cp1253 windows-1253 x-cp1253"},
    {"windows-1254", Converter, "ibm-5350_P100-1998", true,
     "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
     "windows-1254 x-cp1254"},
    {"windows-1255", Converter, "ibm-9447_P100-2002", true, "cp1255 windows-1255 x-cp1255"},
    {"windows-1256", Converter, "ibm-9448_X100-2005", true, "cp1256 windows-1256 x-cp1256"},
    {"windows-1257", Converter, "ibm-9449_P100-2002", true, "cp1257 windows-1257 x-cp1257"},
    {"windows-1258", Converter, "ibm-5354_P100-1998", true, "cp1258 windows-1258 x-cp1258"},
    {"x-mac-cyrillic", Converter, "macos-7_3-10.2", true, "x-mac-cyrillic x-mac-ukrainian"},
    {"GBK", Converter, "windows-936-2000", true,
     "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
    {"gb18030", Converter, "gb18030", true, "gb18030", true},
    {"Big5", Converter, "windows-950-2000", true, "big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
    {"EUC-JP", Converter, "euc-jp-2007", true, "cseucpkdfmtjapanese euc-jp x-euc-jp"},
    {"ISO-2022-JP", Converter, "ISO_2022,locale=ja,version=0", false, "csiso2022jp iso-2022-jp"},
    {"Shift_JIS", Converter, "ibm-943_P15A-2003", true,
     "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"EUC-KR", Converter, "ibm-970_P110_P110-2006_U2", true,
     "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
     "windows-949"},
    {"replacement", Replacement, nullptr, false,
     "csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement"},
    {"UTF-16BE", Converter, "UTF-16BE", false, "unicodefffe utf-16be"},
    {"UTF-16LE", Converter, "UTF-16LE", false,
     "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le"},
    {"x-user-defined", UserDefined, nullptr, true, "x-user-defined"},
};

} // namespace

std::span<const EncodingEntry> KnownEncodings()
{
    return Encodings;
}

const EncodingEntry* EncodingOfLabel(std::string_view label)
{
    using Label = std::pair<std::string_view, const EncodingEntry*>;
    static const std::vector<Label> byLabel = [] {
        std::vector<Label> labels;
        for (const EncodingEntry& entry : Encodings) {
            for (std::string_view rest = entry.Labels; !rest.empty();)
                labels.emplace_back(TakeUntil(rest, " "), &entry);
        }
        std::ranges::sort(labels);
        return labels;
    }();
    const auto found = std::ranges::lower_bound(byLabel, label, {}, &Label::first);
    return found != byLabel.end() && found->first == label ? found->second : nullptr;
}

} // namespace qb
