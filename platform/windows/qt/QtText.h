// Between the program's byte texts and Qt's strings.
#pragma once

#include "platform/system/Text.h"

#include <QString>

namespace qb {

/// For showing. Bytes that are not UTF-8 do not survive the way back, so keep paths and names as bytes.
inline QString ToQString(std::string_view text)
{
    return QString::fromStdString(ToDisplayText(text));
}

inline std::string FromQString(const QString& text)
{
    return text.toStdString();
}

/// For a menu or button, which would take an ampersand for the mark of an access key.
inline QString ToLiteralCaption(std::string_view text)
{
    return ToQString(text).replace('&', QStringLiteral("&&"));
}

} // namespace qb
