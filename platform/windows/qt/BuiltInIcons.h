// File icons for a system without an icon theme, painted in code.
#pragma once

#include <QIcon>

namespace qb {

enum class IconMotif {
    Blank,
    Text,
    Program,
    Archive,
    OpenFolder,
    Typeface,
    Sound,
    Movie,
    Print,
    Book,
    Picture,
    Script,
    StyleSheet,
    WebPage,
};

QIcon BuiltInIcon(IconMotif motif);

} // namespace qb
